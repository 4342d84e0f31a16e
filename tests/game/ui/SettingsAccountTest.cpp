/*
 * Checks the account block of the settings window against a cloud save in three states: a fake
 * whose session the test sets, none at all, and the game's own with no server behind it. The fake
 * counts sign-ins and sign-outs but changes nothing by itself; a test moves the session on and
 * raises the event that the open window follows. Opening the window pauses the game, and
 * OpenSettings waits for that pause before a test looks at widgets.
 */
#include "engine/platform/Http.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/cloud/ICloudStorage.h"
#include "game/models/UIModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/cloud/CloudSyncWindow.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/settings/SettingsWindow.h"
#include "support/GameTest.h"
#include "support/InternetSockets.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

/// A cloud save whose session the test sets.
class FakeCloudStorage final : public Object, public ICloudStorage {
public:
    void InjectGamePlayModelHolder(IModelsHolder& /*holder*/) override {}
    // The id alone decides: there is a session while it holds any text.
    [[nodiscard]] bool IsUserLoggedIn() const override { return !userId.empty(); }
    [[nodiscard]] std::string UserCloudId() const override { return userId; }
    void DeleteData() override {}
    void Login() override { ++logins; }
    void LogOut() override { ++logOuts; }
    void Sync(ConflictSyncHandler /*handler*/, bool /*useSyncWindow*/, bool /*initialSync*/) override {}
    void SyncPurchase(ConflictSyncHandler /*handler*/) override {}
    void SaveDataToCloud(GameSave /*save*/, std::function<void()> /*onSuccess*/) override {}

    // The id is stored before the event is raised, so that a handler asking for it or for the
    // login state gets the new answer.
    void SetSignedIn(std::string id)
    {
        userId = std::move(id);
        SessionChanged.Raise(std::nullopt);
    }

    std::string userId;
    int logins = 0;
    int logOuts = 0;
};

class SettingsAccountTest : public GameTest {
protected:
    static bool IsShown(std::string_view name) { return WidgetQuery::FindByName(name).has_value(); }
    // Compares whole texts: a label that merely contains the words does not count.
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }
    void Tap(std::string_view name) { TapWidget(WidgetQuery::FindByName(name)); }

    void OpenSettings(ICloudStorage* cloudStorage)
    {
        Get<UIModel>().ShowWindow<SettingsWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [this, cloudStorage](SettingsWindow& window) {
                // A null cloud storage is allowed and stands for a cloud save that does not exist
                // yet. The view model gets a bare pointer, while the fixture holds the fake.
                window.Init(Make<SettingsWindowViewModel>(GetGame().GetState(), cloudStorage));
            });
        ASSERT_TRUE(RunUntil([] { return Game::IsPaused(); }, 5.0f));
    }

    Ref<FakeCloudStorage> _cloud = Make<FakeCloudStorage>();
};

TEST_F(SettingsAccountTest, TheAccountBlockFollowsTheSessionWhileTheWindowIsOpen)
{
    StartGame();
    OpenSettings(_cloud.Get());
    EXPECT_TRUE(IsShown("SignIn"));
    EXPECT_FALSE(IsShown("SignInApple"));
    EXPECT_FALSE(IsShown("SignOut"));

    Tap("SignIn");
    EXPECT_EQ(_cloud->logins, 1);
    // Login only counts, so the session starts here.
    _cloud->SetSignedIn("7c1f0a52-4be0-4a5e-9d39-2d0c8e6b14aa");
    RunFrames();
    EXPECT_FALSE(IsShown("SignIn"));
    EXPECT_TRUE(Shows("7c1f0a52-4be0-4a5e-9d39-2d0c8e6b14aa")) << "without opening the window again";

    Tap("SignOut");
    EXPECT_EQ(_cloud->logOuts, 1);
    _cloud->SetSignedIn("");
    RunFrames();
    EXPECT_TRUE(IsShown("SignIn"));

    // The next opening follows the session alone, not the last one's too.
    Tap("Close");
    RunSeconds(1.0f);
    OpenSettings(_cloud.Get());
    _cloud->SetSignedIn("second");
    RunFrames();
    EXPECT_TRUE(Shows("second"));
}

TEST_F(SettingsAccountTest, BeforeTheCloudSaveExistsTheAccountBlockShowsNoControls)
{
    StartGame();
    OpenSettings(nullptr);
    EXPECT_FALSE(IsShown("SignIn"));
    EXPECT_FALSE(IsShown("SignOut"));
    EXPECT_FALSE(IsShown("Sync"));
    EXPECT_FALSE(Shows("Cloud Save"));
}

// As shipped no game server is set: the player is signed out, and a sign-in fails as it does offline, at once and
// without a word to anybody.
TEST_F(SettingsAccountTest, WithNoGameServerTheBlockSaysSignedOutAndASignInFailsWithoutContactingAnybody)
{
    StartGame();
    ICloudStorage* cloud = SavingModel::Instance().CloudStorage();
    ASSERT_TRUE(cloud);
    // Taken before the window opens, so that sockets opened by showing the block count as well as
    // those of the sign-in.
    const int sockets = InternetSocketsOpened();
    OpenSettings(cloud);
    EXPECT_TRUE(Shows("Cloud Save"));
    EXPECT_TRUE(IsShown("SignIn"));
    EXPECT_FALSE(IsShown("SignOut"));

    Tap("SignIn");
    EXPECT_TRUE(RunUntil([] { return Shows("The cloud can't be reached. Try again later."); }, 5.0f));
    // The message can come while the sync window is still up, so its closing is awaited before the
    // block is looked at.
    EXPECT_TRUE(RunUntil([this] { return !Get<UIModel>().GetWindow<CloudSyncWindow>(); }, 5.0f));
    EXPECT_FALSE(cloud->IsUserLoggedIn());
    EXPECT_TRUE(IsShown("SignIn")) << "still signed out";
    EXPECT_TRUE(Game::IsPaused());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("HttpRequestFailure: No game server is set"));
    EXPECT_EQ(InternetSocketsOpened(), sockets) << "nobody was contacted";

    // Nobody listens there, so the request fails, but only after it has opened its socket.
    const HttpTransfer request({.url = "http://127.0.0.1:9/"});
    // The count must rise here, or the equality above would hold for a counter that never moves.
    // Polling with a short sleep gives the transfer time to fail on its own.
    while (!request.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(InternetSocketsOpened(), sockets) << "the count sees the game's own requests";
}

TEST_F(SettingsAccountTest, CopyingTheCloudIdSaysSoOverItWhileTheGameIsPaused)
{
    StartGame();
    // Set directly, without the event, as no window is listening yet.
    _cloud->userId = "a1b2c3";
    OpenSettings(_cloud.Get());
    const Vec2 id = WidgetQuery::FindByName("CloudId")->point;
    Tap("CopyCloudId");
    // Six frames are enough for the text to appear and too few for it to rise out of the 60 pixels
    // allowed.
    RunFrames(6);
    const std::optional<VisibleWidget> toast = WidgetQuery::FindByText("ID COPIED");
    ASSERT_TRUE(toast);
    EXPECT_THAT(toast->point, IsNear(id, 60.0f)) << "over the id, in screen pixels";
    EXPECT_TRUE(Game::IsPaused());
    EXPECT_TRUE(RunUntil([this] { return !Get<UIModel>().HasOverlayingPanel<FloatingTextPanel>(); }, 3.0f))
        << "it rises and goes on the unscaled clock";
}

}
