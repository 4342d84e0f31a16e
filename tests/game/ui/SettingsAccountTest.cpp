#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/cloud/ICloudStorage.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/settings/SettingsWindow.h"
#include "support/GameTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

/// A cloud save whose session the test sets.
class FakeCloudStorage final : public Object, public ICloudStorage {
public:
    void InjectGamePlayModelHolder(IModelsHolder& /*holder*/) override {}
    [[nodiscard]] bool IsUserLoggedIn() const override { return !userId.empty(); }
    [[nodiscard]] bool HasServer() const override { return hasServer; }
    [[nodiscard]] std::string UserCloudId() const override { return userId; }
    void DeleteData() override {}
    void Login() override { ++logins; }
    void LogOut() override { ++logOuts; }
    void Sync(ConflictSyncHandler /*handler*/, bool /*useSyncWindow*/, bool /*initialSync*/) override {}
    void SyncPurchase(ConflictSyncHandler /*handler*/) override {}
    void SaveDataToCloud(GameSave /*save*/, std::function<void()> /*onSuccess*/) override {}

    void SetSignedIn(std::string id)
    {
        userId = std::move(id);
        SessionChanged.Raise(std::nullopt);
    }

    std::string userId;
    bool hasServer = true;
    int logins = 0;
    int logOuts = 0;
};

class SettingsAccountTest : public GameTest {
protected:
    static bool IsShown(std::string_view name) { return WidgetQuery::FindByName(name).has_value(); }
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }
    void Tap(std::string_view name) { TapWidget(WidgetQuery::FindByName(name)); }

    void OpenSettings(ICloudStorage* cloudStorage)
    {
        Get<UIModel>().ShowWindow<SettingsWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [this, cloudStorage](SettingsWindow& window) {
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

// As shipped no game server is set: a sign-in could only fail, so the block stays hidden.
TEST_F(SettingsAccountTest, WithNoGameServerTheAccountBlockIsHidden)
{
    _cloud->hasServer = false;
    StartGame();
    OpenSettings(_cloud.Get());
    EXPECT_FALSE(IsShown("SignIn"));
    EXPECT_FALSE(Shows("Cloud Save"));
    _cloud->SetSignedIn("");
    RunFrames();
    EXPECT_FALSE(IsShown("SignIn")) << "a session change shows it no more than the opening did";
}

TEST_F(SettingsAccountTest, CopyingTheCloudIdSaysSoOverItWhileTheGameIsPaused)
{
    StartGame();
    _cloud->userId = "a1b2c3";
    OpenSettings(_cloud.Get());
    const Vec2 id = WidgetQuery::FindByName("CloudId")->point;
    Tap("CopyCloudId");
    RunFrames(6);
    const std::optional<VisibleWidget> toast = WidgetQuery::FindByText("ID COPIED");
    ASSERT_TRUE(toast);
    EXPECT_THAT(toast->point, IsNear(id, 60.0f)) << "over the id, in screen pixels";
    EXPECT_TRUE(Game::IsPaused());
    EXPECT_TRUE(RunUntil([this] { return !Get<UIModel>().HasOverlayingPanel<FloatingTextPanel>(); }, 3.0f))
        << "it rises and goes on the unscaled clock";
}

}
