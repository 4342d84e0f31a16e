/*
 * Drives the cloud's conflict, sync and warning windows in a running game and checks both what
 * they show and what they report back. The conflict tests hand two made-up saves straight to the
 * window and record the answers, without any storage. The sign-in tests create a storage on top of
 * the running game and then show and hide an unrelated window, which decides when a cloud window
 * may come in. The helpers that open windows run a second, so that the window has settled before a
 * test goes on.
 */
#include "engine/widgets/WidgetQuery.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/cloud/CloudLoginWarningWindow.h"
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"
#include "game/ui/cloud/CloudStorage.h"
#include "game/ui/cloud/CloudSyncWindow.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/world/ConnectionIssueWindow.h"
#include "support/GameTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;
using testing::ElementsAre;
using testing::IsEmpty;

/// The cloud windows in the running game. With no game server set, every sign-in fails at once, as it would offline.
class CloudWindowsTest : public GameTest {
protected:
    // Matches a whole visible text, not a part of one.
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }
    void Tap(std::string_view name) { TapWidget(WidgetQuery::FindByName(name)); }
    [[nodiscard]] UIModel& Ui() const { return Get<UIModel>(); }
    template <class T>
    [[nodiscard]] bool IsOpen() const
    {
        return Ui().GetWindow<T>() != nullptr;
    }

    void StartSignedOut()
    {
        StartGame();
        // Made only once the game runs, since it is built from that game's models. The wait below
        // ends when the play window is on top, the state from which the sign-in tests begin.
        _storage.emplace("", "", GetGame().PersistentModels(), GetGame());
        _storage->InjectGamePlayModelHolder(GetGame().GetState());
        ASSERT_TRUE(RunUntil([this] { return dynamic_cast<GameplayWindow*>(Ui().GetWindowOnTop()) != nullptr; }));
    }

    void OpenOtherWindow()
    {
        Ui().ShowWindow<ConnectionIssueWindow>(&_owner, ShowInHierarchyStrategy::OnTop,
            [this](ConnectionIssueWindow& window) { window.Init(Make<ConnectionIssueWindowViewModel>(Ui())); });
        RunSeconds(1.0f);
    }

    void OpenConflict(const CloudConflictData::ConflictData& saves)
    {
        // Shared, because the window's view model goes on using the data after this helper has
        // returned. The action is set before the window is shown, so a choice always finds it.
        auto conflict = std::make_shared<CloudConflictData>(saves);
        conflict->SetCloudChooseAction([this](bool cloudChosen) {
            _choices.push_back(cloudChosen);
            // Evaluated inside the callback, to catch the order of events: by the time the choice
            // is reported, the window must already be on its way out.
            _wasHidingWhenChosen = !Ui().GetWindow<CloudSaveConflictResolveWindow>()->IsFullyVisible()
                || !Ui().AreAllWindowsCommandsExecuted();
        });
        Ui().ShowWindow<CloudSaveConflictResolveWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [this, conflict](CloudSaveConflictResolveWindow& window) {
                window.Init(Make<CloudSaveConflictResolveViewModel>(Ui(), conflict));
            });
        RunSeconds(1.0f);
    }

    std::optional<CloudSave::CloudStorage> _storage;
    // Gets one entry per report, true for the cloud, so its length also shows whether a choice was
    // reported twice.
    std::vector<bool> _choices;
    bool _wasHidingWhenChosen = false;
};

TEST_F(CloudWindowsTest, TheConflictWindowShowsBothSavesAndTheCloudChoiceIsConfirmedFirst)
{
    StartGame();
    OpenConflict({.LocalSavePlayTime = 3725, .CloudSavePlayTime = 45, .LocalLocationId = 2, .CloudLocationId = 0});
    const SceneObject& window = Ui().GetWindow<CloudSaveConflictResolveWindow>()->Host();
    // Location ids count from zero and episodes from one, so ids 2 and 0 read as 3 and 1.
    EXPECT_TRUE(Shows("Episode 3") && Shows("Episode 1"));
    // The two largest units are kept: 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5
    // are dropped. Below an hour, minutes and seconds are shown, even with zero minutes.
    EXPECT_TRUE(Shows("1h 2min") && Shows("0m 45sec"));
    EXPECT_TRUE(window.FindDescendant("Local")->FindDescendant("Recommended")->IsActiveInHierarchy());
    EXPECT_FALSE(window.FindDescendant("Cloud")->FindDescendant("Recommended")->IsActiveInHierarchy());

    // Both halves of the window have a button of this name, so the one under "Cloud" is picked by
    // identity.
    TapWidget(WidgetQuery::Find([&](const SceneObject& object) {
        return &object == window.FindDescendant("Cloud")->FindDescendant("Choose");
    }));
    EXPECT_FALSE(Shows("Episode 3")) << "the confirmation replaces the page of both saves";
    Tap("Back");
    EXPECT_TRUE(Shows("Episode 3"));
    EXPECT_THAT(_choices, IsEmpty()) << "choosing the cloud and cancelling decides nothing";

    TapWidget(WidgetQuery::Find([&](const SceneObject& object) {
        return &object == window.FindDescendant("Cloud")->FindDescendant("Choose");
    }));
    // Found before the first tap and kept, so that the second tap lands on the same spot even when
    // the button can no longer be found by name.
    const std::optional<VisibleWidget> load = WidgetQuery::FindByName("Load");
    Tap("Load");
    TapWidget(load);
    RunSeconds(1.0f);
    EXPECT_THAT(_choices, ElementsAre(true)) << "once, however often it is tapped";
    EXPECT_TRUE(_wasHidingWhenChosen);
    EXPECT_FALSE(IsOpen<CloudSaveConflictResolveWindow>());
}

TEST_F(CloudWindowsTest, TheLocalSaveIsChosenAtOnce)
{
    StartGame();
    OpenConflict({.LocalSavePlayTime = 100, .CloudSavePlayTime = 100, .LocalLocationId = 1, .CloudLocationId = 1});
    const SceneObject& window = Ui().GetWindow<CloudSaveConflictResolveWindow>()->Host();
    EXPECT_TRUE(window.FindDescendant("Cloud")->FindDescendant("Recommended")->IsActiveInHierarchy())
        << "equal saves recommend the cloud's";
    // A single tap on the local side is enough to report the choice. No confirmation page comes
    // between, unlike for the cloud.
    TapWidget(WidgetQuery::Find([&](const SceneObject& object) {
        return &object == window.FindDescendant("Local")->FindDescendant("Choose");
    }));
    RunSeconds(1.0f);
    EXPECT_THAT(_choices, ElementsAre(false));
    EXPECT_FALSE(IsOpen<CloudSaveConflictResolveWindow>());
}

TEST_F(CloudWindowsTest, ASignInThatCannotReachTheServerShowsItsFailureAndCloses)
{
    StartSignedOut();
    std::vector<CloudSyncState> finished;
    _storage->SyncFinished.Subscribe(&_owner, [&](CloudSyncState state) { finished.push_back(state); });
    // Another window is still coming in, so the sync window waits in the queue while the sign-in fails.
    OpenOtherWindow();
    Ui().HideWindow<ConnectionIssueWindow>();
    _storage->Login();
    RunFrames(2);
    // The failure is reported while the sync window is still queued. The window therefore opens on
    // a finished sign-in, and must show that result and close by itself instead of waiting for
    // another.
    EXPECT_THAT(finished, ElementsAre(CloudSyncState::Fail));
    ASSERT_TRUE(RunUntil([this] { return IsOpen<CloudSyncWindow>(); }, 2.0f));
    EXPECT_TRUE(Shows("The cloud can't be reached. Try again later."));
    EXPECT_TRUE(RunUntil([this] { return !IsOpen<CloudSyncWindow>(); }, 2.0f)) << "it never waits for a result";
    EXPECT_FALSE(_storage->IsUserLoggedIn());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No game server is set")));
}

// With no game server set too, as shipped: a sign-in from the warning then fails as it does offline.
TEST_F(CloudWindowsTest, APurchaseWhileSignedOutAsksOnceToSignInWhenThePlayIsBackOnTop)
{
    StartSignedOut();
    OpenOtherWindow();
    _storage->SyncPurchase([](std::optional<GameSave>) {});
    RunSeconds(1.0f);
    EXPECT_FALSE(IsOpen<CloudLoginWarningWindow>()) << "not over another window";

    Ui().HideWindow<ConnectionIssueWindow>();
    RunSeconds(1.0f);
    ASSERT_TRUE(IsOpen<CloudLoginWarningWindow>());
    // The two are the play window and the warning.
    EXPECT_EQ(Ui().Windows().size(), 2) << "one warning only";
    Tap("Close");
    RunSeconds(1.0f);
    EXPECT_FALSE(IsOpen<CloudLoginWarningWindow>());

    // Brings the play back on top a second time, the moment at which a request still pending would
    // show its warning again.
    OpenOtherWindow();
    Ui().HideWindow<ConnectionIssueWindow>();
    RunSeconds(1.0f);
    EXPECT_FALSE(IsOpen<CloudLoginWarningWindow>()) << "asked once";

    // A new purchase asks anew, and this time there is no other window to wait for.
    _storage->SyncPurchase([](std::optional<GameSave>) {});
    RunSeconds(1.0f);
    EXPECT_TRUE(IsOpen<CloudLoginWarningWindow>()) << "with the play on top, at once";
}

}
