#include "game/ui/cloud/CloudStorage.h"
#include "engine/animation/Tweens.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/saving/DataGroup.h"
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"
#include "game/ui/cloud/CloudSyncWindow.h"
#include "support/CloudGameTest.h"
#include "support/HeldLink.h"
#include "ui-core/transitions/UITransitionBase.h"

namespace Dustreach::CloudSave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's cloud save against the real game server, signed in with a local profile of the test's. It reaches the
/// server through a link that can keep an answer on its way.
class CloudStorageTest : public CloudGameTest {
protected:
    CloudStorageTest()
    {
        ConnectTo(_link.Port());
        StartGame();
        // Play time stands still, so that the saves compared are the saves the test made; the server's answers still
        // arrive, as they do while the game is paused.
        Time::SetScale(0.0f);
        RunFrames();
        _storage.emplace("", "", GetGame().PersistentModels(), GetGame());
        _storage->SyncFinished.Subscribe(&_owner, [this](CloudSyncState state) { _finished.push_back(state); });
    }
    ~CloudStorageTest() override { _storage.reset(); }

    void SignIn()
    {
        _storage->InjectGamePlayModelHolder(GetGame().GetState());
        _storage->Login();
        ASSERT_TRUE(Await([this] { return _storage->IsUserLoggedIn(); }));
    }

    /// One sync, run to its end; what it reported.
    CloudSyncState SyncOnce(bool initialSync)
    {
        const std::size_t before = _finished.size();
        _storage->Sync(
            [this](std::optional<GameSave> save) { _applied.push_back(std::move(save)); }, false, initialSync);
        EXPECT_TRUE(Await([&] { return _finished.size() > before && !_storage->IsSyncInProgress(); }));
        return _finished.empty() ? CloudSyncState::Sync : _finished.back();
    }

    /// Runs frames for that much real time, for what should not happen to have had its chance.
    void AwaitFor(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        Await([end] { return std::chrono::steady_clock::now() > end; });
    }

    /// How often the server has logged that line, such as "POST /v1/storage/read 200".
    [[nodiscard]] std::ptrdiff_t Logged(std::string_view line) const { return std::ranges::count(_server.Log(), line); }

    HeldLink _link{_server.Port()};
    std::optional<CloudStorage> _storage;
    std::vector<CloudSyncState> _finished;
    std::vector<std::optional<GameSave>> _applied;
};

TEST_F(CloudStorageTest, TheFirstSyncOfANewAccountUploadsTheWholeSaveWithoutTheTokens)
{
    SignIn();
    EXPECT_EQ(SyncOnce(true), CloudSyncState::Success);
    const std::optional<GameSave> cloud = CloudSave();
    ASSERT_TRUE(cloud);
    std::vector<std::string> groups;
    for (const ModelSaveData& data : cloud->dataByModels) {
        groups.push_back(data.group);
    }
    EXPECT_THAT(groups, testing::Contains("GameplaySessionModel"));
    EXPECT_THAT(groups, testing::Contains("GlobalProgressModel"));
    EXPECT_THAT(groups, testing::Not(testing::Contains("SavingModelCloudStorage")));
    EXPECT_EQ(cloud->dataByModels.size(), GetGame().GetState().GetSave(true).dataByModels.size() - 1);
    EXPECT_THAT(_applied, IsEmpty());
    EXPECT_FALSE(_storage->IsInitialSyncDelayed());
}

TEST_F(CloudStorageTest, OnlyAnInitialSyncConflictsAndPlayTimesFromThreeMinutesApart)
{
    SignIn();
    // The load leaves some fraction of a second, and a float three minutes above that can lie a few millionths off
    // three minutes apart: the boundary case would then hang on how many frames the load took.
    auto& session =
        static_cast<Gameplay::GameplaySessionModelData&>(Get<Gameplay::GameplaySessionModel>().SaveableData());
    session.playTime = 60.0f;
    const float local = std::stof(LocalPlayTime());
    const struct {
        float cloudPlayTime;
        bool initial;
        bool conflict;
    } cases[] = {{local + 180.0f, true, true}, {local + 179.5f, true, false}, {local + 5000.0f, false, false}};
    for (const auto& test : cases) {
        const std::string cloudTime = ToSavedText(test.cloudPlayTime);
        PutCloudSave(LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", cloudTime));
        EXPECT_EQ(SyncOnce(test.initial), CloudSyncState::Success);
        EXPECT_EQ(_storage->PendingConflict() != nullptr, test.conflict) << cloudTime;
        EXPECT_EQ(Field(*CloudSave(), DataGroup::GameplaySessionModel, "PlayTime"),
            test.conflict ? cloudTime : LocalPlayTime())
            << "a conflict uploads nothing; otherwise the local save overwrites the cloud's";
        if (const auto& conflict = _storage->PendingConflict()) {
            EXPECT_FALSE(conflict->IsLocalRecommended());
            conflict->CloudChosen()(false);
            ASSERT_TRUE(Await([this] { return !_applied.empty(); }));
        }
    }
    ASSERT_EQ(_applied.size(), 1);
    EXPECT_FALSE(_applied[0]) << "the local choice leaves the local save";
}

TEST_F(CloudStorageTest, WhileThePlayerChoosesSyncsWaitAndTheChoiceDecides)
{
    SignIn();
    const std::string cloudTime = ToSavedText(std::stof(LocalPlayTime()) + 900.0f);
    PutCloudSave(LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", cloudTime));
    SyncOnce(true);
    ASSERT_TRUE(_storage->PendingConflict());

    EXPECT_EQ(SyncOnce(false), CloudSyncState::Success) << "put off";
    EXPECT_EQ(Field(*CloudSave(), DataGroup::GameplaySessionModel, "PlayTime"), cloudTime) << "nothing uploaded";
    EXPECT_TRUE(_storage->IsInitialSyncDelayed());

    _storage->PendingConflict()->CloudChosen()(true);
    ASSERT_THAT(_applied, testing::SizeIs(1));
    ASSERT_TRUE(_applied[0]);
    EXPECT_EQ(Field(*_applied[0], DataGroup::GameplaySessionModel, "PlayTime"), cloudTime);
    EXPECT_FALSE(_storage->PendingConflict());
    EXPECT_FALSE(_storage->IsInitialSyncDelayed());
}

TEST_F(CloudStorageTest, AConflictWindowClosedWithoutAChoiceComesBackWithTheNextSync)
{
    auto& ui = GetGame().PersistentModels().Get<UIModel>();
    SignIn();
    EXPECT_TRUE(Await([&ui] { return !ui.GetWindow<UI::CloudSyncWindow>(); }))
        << "a sign-in that no sync follows closes its sync window";
    PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));
    const auto isOpen = [&ui] { return ui.GetWindow<UI::CloudSaveConflictResolveWindow>() != nullptr; };
    SyncOnce(true);
    ASSERT_TRUE(Await(isOpen));

    ui.HideWindow<UI::CloudSaveConflictResolveWindow>();
    ASSERT_TRUE(Await([&] { return !isOpen(); }));
    EXPECT_FALSE(_storage->PendingConflict());
    EXPECT_TRUE(_storage->IsInitialSyncDelayed());
    EXPECT_EQ(Field(*CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "3") << "nothing uploaded";

    SyncOnce(false);
    EXPECT_TRUE(_storage->PendingConflict()) << "still the initial sync";
    EXPECT_TRUE(Await(isOpen));
    EXPECT_THAT(_applied, IsEmpty());
}

TEST_F(CloudStorageTest, ASyncWithNoGameplayStatePutsOffItsInitialMark)
{
    _storage->Login();
    ASSERT_TRUE(Await([this] { return _storage->IsUserLoggedIn(); }));
    PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));

    EXPECT_EQ(SyncOnce(true), CloudSyncState::Success) << "put off, signed in";
    EXPECT_TRUE(_storage->IsInitialSyncDelayed());
    EXPECT_FALSE(_storage->PendingConflict());

    _storage->InjectGamePlayModelHolder(GetGame().GetState());
    SyncOnce(false);
    ASSERT_TRUE(_storage->PendingConflict()) << "the next sync that runs is the initial one";
    EXPECT_EQ(_storage->PendingConflict()->CloudLocationId(), 3);
}

TEST_F(CloudStorageTest, RefusedSyncsFailKeepTheirInitialMarkAndLeaveTheRunningOneItsOwn)
{
    _storage->InjectGamePlayModelHolder(GetGame().GetState());
    EXPECT_EQ(SyncOnce(true), CloudSyncState::Fail) << "signed out";
    EXPECT_TRUE(_storage->IsInitialSyncDelayed()) << "owed to the next sync that runs";
    SignIn();
    SyncOnce(false);
    EXPECT_FALSE(_storage->IsInitialSyncDelayed()) << "that one compared";
    _finished.clear();

    // An initial sync refused while an ordinary one runs, as a sign-in's may be.
    _storage->Sync([](std::optional<GameSave>) {}, false, false);
    ASSERT_TRUE(_storage->IsSyncInProgress());
    _storage->Sync([](std::optional<GameSave>) {}, false, true);
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail));
    EXPECT_TRUE(_storage->IsSyncInProgress()) << "only the sync that set the mark clears it";
    ASSERT_TRUE(Await([this] { return !_storage->IsSyncInProgress(); }));
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail, CloudSyncState::Success));
    EXPECT_TRUE(_storage->IsInitialSyncDelayed());

    PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));
    SyncOnce(false);
    EXPECT_TRUE(_storage->PendingConflict()) << "the refused initial sync's comparison, not an upload over it";
    EXPECT_EQ(Field(*CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "3");
}

TEST_F(CloudStorageTest, ASyncAskedForWhileTheLastOneIsToldOfIsRefused)
{
    SignIn();
    bool asked = false;
    _storage->SyncFinished.Subscribe(&_owner, [&](CloudSyncState) {
        if (!std::exchange(asked, true)) {
            _storage->Sync([](std::optional<GameSave>) {}, false, false);
        }
    });
    SyncOnce(false);
    RunFrames(30);
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Success, CloudSyncState::Fail));
    EXPECT_FALSE(_storage->IsSyncInProgress());
}

TEST_F(CloudStorageTest, ASyncOfASessionThatHasEndedTouchesNothingOfTheNextOne)
{
    SignIn();
    ASSERT_TRUE(Await([this] { return !Get<UIModel>().GetWindow<UI::CloudSyncWindow>(); }));
    std::vector<bool> sessions;
    // As the saving model does: each new session's first sync is an initial one.
    _storage->SessionChanged.Subscribe(&_owner, [&](const std::optional<Varnek::Nimbrel::ServerSession>& session) {
        sessions.push_back(session.has_value());
        if (session) {
            _storage->Sync([this](std::optional<GameSave> save) { _applied.push_back(std::move(save)); }, false, true);
        }
    });
    PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));

    // A timer's sync asks for the cloud save, and the answer is held while the player signs out and in again.
    _server.HoldAnswers();
    _storage->Sync([](std::optional<GameSave>) {}, false, false);
    ASSERT_TRUE(Await([this] { return _server.HeldRequests() == 1; }));
    _server.AnswerLaterRequests();
    _storage->LogOut();
    ASSERT_TRUE(Await([this] { return !_storage->IsUserLoggedIn(); }));
    _storage->Login();
    ASSERT_TRUE(Await([this] { return _storage->IsUserLoggedIn(); }));

    // The old sync's token was revoked by the sign-out, so its download is refused.
    _server.ReleaseAnswers();
    ASSERT_TRUE(Await([this] { return Logged("POST /v1/storage/read 401") == 1; }));
    AwaitFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(_storage->IsUserLoggedIn()) << "the ended session's refusal signs nobody out";
    EXPECT_THAT(sessions, ElementsAre(false, true));
    EXPECT_TRUE(_storage->PendingConflict()) << "the new session's first sync compared";
    EXPECT_EQ(Field(CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "3") << "nothing uploaded";
    EXPECT_THAT(_applied, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("ServerErrorResponse: The game server answered 401"));
}

TEST_F(CloudStorageTest, ASignOutWhoseWaitFailsFinishesAsFailedAndTakesItsWindowAway)
{
    SignIn();
    const auto window = [this] { return Get<UIModel>().GetWindow<UI::CloudSyncWindow>(); };
    ASSERT_TRUE(Await([&] { return !window(); }));
    // Whoever hears of the session's end is told inside the sign-out's wait, so what it throws reaches the sign-out.
    _storage->SessionChanged.Subscribe(&_owner, [](const std::optional<Varnek::Nimbrel::ServerSession>& session) {
        if (!session) {
            throw std::runtime_error("a listener failed");
        }
    });
    _finished.clear();
    _storage->LogOut();
    ASSERT_TRUE(Await([this] { return !_finished.empty(); }));
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail));
    EXPECT_TRUE(Await([&] { return !window(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre("CloudSync: LogOut=> a listener failed"));
}

TEST_F(CloudStorageTest, AConflictFoundAsTheSignOutsWindowGoesWaitsForThePlayersChoice)
{
    auto& ui = Get<UIModel>();
    const auto syncWindow = [&ui] { return ui.GetWindow<UI::CloudSyncWindow>(); };
    SignIn();
    ASSERT_TRUE(Await([&] { return !syncWindow(); }));
    _storage->SessionChanged.Subscribe(&_owner, [this](const std::optional<Varnek::Nimbrel::ServerSession>& session) {
        if (session) {
            _storage->Sync([this](std::optional<GameSave> save) { _applied.push_back(std::move(save)); }, false, true);
        }
    });
    PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));

    // The player signs in again while the sign-out's window fades out, and the fade ends in the very frame in which
    // the new session's first sync finds that the two saves disagree: the sign-in's own window is then on its way.
    _storage->LogOut();
    ASSERT_TRUE(Await(
        [&] { return !_storage->IsUserLoggedIn() && syncWindow() && syncWindow()->GetHideTransition().IsPlaying(); }));
    bool found = false;
    _storage->SyncFinished.Subscribe(&_owner, [&, fading = Handle<UIEntity>(*syncWindow())](CloudSyncState) {
        if (_storage->PendingConflict() && !std::exchange(found, true)) {
            Tweens::CompleteAndKill(fading->Host());
        }
    });
    _storage->Login();
    // Frames that take no time, so that the fade stands still while the answers come.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !found && std::chrono::steady_clock::now() < end;) {
        Application::Current().RunFrame(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(found);

    ASSERT_TRUE(Await([&] { return ui.AreAllWindowsCommandsExecuted() && !syncWindow(); }));
    RunFrames(30);
    EXPECT_TRUE(ui.GetWindow<UI::CloudSaveConflictResolveWindow>()) << "the sign-in's window took it nowhere";
    ASSERT_TRUE(_storage->PendingConflict());
    _storage->PendingConflict()->CloudChosen()(true);
    ASSERT_THAT(_applied, testing::SizeIs(1));
    EXPECT_EQ(Field(_applied[0], DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "3");
}

/// The server answers the old session before the player signs out, and the answer arrives after the sign-in, while
/// the new session's first sync, an initial one as the saving model makes it, waits in the server.
class CloudStorageLateAnswerTest : public CloudStorageTest {
protected:
    CloudStorageLateAnswerTest()
    {
        SignIn();
        EXPECT_TRUE(Await([this] { return !Get<UIModel>().GetWindow<UI::CloudSyncWindow>(); }));
        _storage->SessionChanged.Subscribe(
            &_owner, [this](const std::optional<Varnek::Nimbrel::ServerSession>& session) {
                if (session) {
                    _server.HoldAnswers();
                    _storage->Sync(
                        [this](std::optional<GameSave> save) { _applied.push_back(std::move(save)); }, false, true);
                }
            });
        PutCloudSave(LocalSaveWith(DataGroup::GlobalProgressModel, "CurrentSceneIndex", "3"));
    }

    /// Asks the old session's question, and holds it in the server.
    void Ask(const std::function<void()>& ask)
    {
        _server.HoldAnswers();
        ask();
        ASSERT_TRUE(Await([this] { return _server.HeldRequests() == 1; }));
    }
    /// Answers the held question, which the server logs as `answered`, with the old token still good, and keeps the
    /// answer on the link while the player signs out and in. Returns with the new session's first sync held in the
    /// server, and nothing reported yet.
    void SignOutAndInWhileTheAnswerIsOnItsWay(std::string_view answered)
    {
        const auto before = Logged(answered);
        _link.HoldOpenConnections();
        _server.ReleaseAnswers();
        ASSERT_TRUE(Await([&] { return Logged(answered) == before + 1; }));
        _storage->LogOut();
        ASSERT_TRUE(Await([this] { return !_storage->IsUserLoggedIn(); }));
        EXPECT_FALSE(_storage->IsSyncInProgress()) << "the sign-out lets the old session's sync go";
        _storage->Login();
        ASSERT_TRUE(Await([this] { return _storage->IsUserLoggedIn() && _server.HeldRequests() == 1; }));
        _server.AnswerLaterRequests();
        _finished.clear();
    }
    /// Lets the old answer arrive, and gives it time to act.
    void DeliverTheOldAnswer()
    {
        _link.Release();
        AwaitFor(std::chrono::milliseconds(500));
    }
    /// The new session's sync, run to its end now that nothing else can interfere.
    void FinishTheNewSessionsSync()
    {
        EXPECT_TRUE(_storage->IsSyncInProgress()) << "the old answer leaves the new sync running";
        EXPECT_THAT(_finished, IsEmpty()) << "the old answer tells nobody anything";
        _server.ReleaseAnswers();
        ASSERT_TRUE(Await([this] { return !_storage->IsSyncInProgress(); }));
        EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Success));
        EXPECT_TRUE(_storage->IsUserLoggedIn());
        EXPECT_THAT(_applied, IsEmpty());
    }
};

TEST_F(CloudStorageLateAnswerTest, AnOldSessionsDownloadIsNotWeighedNorUploadedOver)
{
    // A timer's sync, which would upload the local save over the cloud save it got, unweighed.
    ASSERT_NO_FATAL_FAILURE(Ask([this] { _storage->Sync([](std::optional<GameSave>) {}, false, false); }));
    ASSERT_NO_FATAL_FAILURE(SignOutAndInWhileTheAnswerIsOnItsWay("POST /v1/storage/read 200"));
    DeliverTheOldAnswer();
    ASSERT_NO_FATAL_FAILURE(FinishTheNewSessionsSync());
    EXPECT_TRUE(_storage->PendingConflict()) << "the new session's first sync compared";
    EXPECT_EQ(Field(CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "3") << "nothing uploaded";
}

TEST_F(CloudStorageLateAnswerTest, AnOldSessionsUploadTellsNobody)
{
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(
        Ask([&] { _storage->SaveDataToCloud(GetGame().GetState().GetSave(true), [&told] { told = true; }); }));
    ASSERT_NO_FATAL_FAILURE(SignOutAndInWhileTheAnswerIsOnItsWay("POST /v1/storage/write 200"));
    DeliverTheOldAnswer();
    ASSERT_NO_FATAL_FAILURE(FinishTheNewSessionsSync());
    EXPECT_FALSE(told);
    EXPECT_FALSE(_storage->PendingConflict()) << "the upload reached the server before the sign-out";
}

TEST_F(CloudStorageLateAnswerTest, AnOldSyncsOwnUploadLeavesTheNewSyncRunning)
{
    const auto reads = Logged("POST /v1/storage/read 200");
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(
        Ask([&] { _storage->Sync([&told](std::optional<GameSave>) { told = true; }, false, false); }));
    _server.ReleaseAnswers();
    // The read passes; the write that follows waits in the server.
    ASSERT_TRUE(Await([&] {
        if (Logged("POST /v1/storage/read 200") == reads + 1) {
            _server.HoldAnswers();
            return true;
        }
        return false;
    }));
    ASSERT_TRUE(Await([this] { return _server.HeldRequests() == 1; }));
    ASSERT_TRUE(_storage->IsSyncInProgress());
    ASSERT_NO_FATAL_FAILURE(SignOutAndInWhileTheAnswerIsOnItsWay("POST /v1/storage/write 200"));
    // A sync refused now is refused because the new one runs.
    _storage->Sync([](std::optional<GameSave>) {}, false, false);
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail));
    _finished.clear();
    DeliverTheOldAnswer();
    ASSERT_NO_FATAL_FAILURE(FinishTheNewSessionsSync());
    EXPECT_FALSE(told);
    // And the next one runs.
    EXPECT_EQ(SyncOnce(false), CloudSyncState::Success);
}

TEST_F(CloudStorageTest, TheSyncWindowShowsOnlyTheOutcomeOfTheSyncThatItFollows)
{
    SignIn();
    const auto pages = [] {
        std::set<std::string> shown;
        for (const std::string& text : WidgetQuery::VisibleTexts()) {
            for (const std::string_view page : {"Talking to the cloud...", "Your progress is safe in the cloud.",
                     "The cloud can't be reached. Try again later."}) {
                if (text == page) {
                    shown.emplace(page);
                }
            }
        }
        return shown;
    };
    const auto window = [this] { return Get<UIModel>().GetWindow<UI::CloudSyncWindow>(); };
    ASSERT_TRUE(Await([&] { return !window(); })) << "the sign-in's window has gone";
    // The player's sync is held on its way, so that the window is up while a timer's sync is refused.
    _server.HoldAnswers();
    _storage->Sync([](std::optional<GameSave>) {}, true, false);
    ASSERT_TRUE(Await([&] { return window() && window()->IsFullyVisible(); }));
    _storage->Sync([](std::optional<GameSave>) {}, false, false);
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail));

    std::set<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        seen.merge(pages());
    }
    EXPECT_THAT(seen, ElementsAre("Talking to the cloud...")) << "the refused sync is not the window's";
    _server.ReleaseAnswers();
    ASSERT_TRUE(Await([&] {
        seen.merge(pages());
        return !window();
    }));
    EXPECT_THAT(seen, ElementsAre("Talking to the cloud...", "Your progress is safe in the cloud."));
    EXPECT_THAT(_finished, ElementsAre(CloudSyncState::Fail, CloudSyncState::Success));
}

TEST_F(CloudStorageTest, ASignInStillSyncsAfterADayOfPlay)
{
    // The game renews its tokens only when it starts.
    SignIn();
    Time::ShiftUtc(24.0 * 3600);
    _server.AdvanceClock(std::chrono::hours(24));
    EXPECT_TRUE(_storage->IsUserLoggedIn());
    EXPECT_EQ(SyncOnce(false), CloudSyncState::Success);
}

TEST_F(CloudStorageTest, TheConflictShowsALongPlayTimeToTheMinute)
{
    SignIn();
    // 31 years and 30 s: a float would make it the whole 1,000,000,000 s, a minute less.
    PutCloudSave(LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", "1000000030"));
    SyncOnce(true);
    ASSERT_TRUE(_storage->PendingConflict());
    EXPECT_EQ(_storage->PendingConflict()->CloudSavePlayTime(), "277777h 47min");
}

TEST_F(CloudStorageTest, AnUnreadableCloudSaveIsNoneAndARefusedTokenSignsOut)
{
    SignIn();
    // Far enough from a play time of 0 that a missing one read as 0 would conflict.
    static_cast<Gameplay::GameplaySessionModelData&>(Get<Gameplay::GameplaySessionModel>().SaveableData()).playTime =
        1000.0f;
    const std::string laterTime = ToSavedText(std::stof(LocalPlayTime()) + 5000.0f);
    const auto withoutProgress = [&] {
        GameSave save = LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", laterTime);
        std::erase_if(save.dataByModels,
            [](const ModelSaveData& group) { return group.group == DataGroup::GlobalProgressModel; });
        return save;
    };
    const std::string taskKey =
        static_cast<Gameplay::GameplaySessionModelData&>(Get<Gameplay::GameplaySessionModel>().SaveableData())
            .GetCurrentTaskKey();
    const struct {
        std::string_view lacking;
        GameSave cloud;
    } cases[] = {
        {"its play time", LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", "")},
        {"its location",
            LocalSaveWith({{DataGroup::GameplaySessionModel, "PlayTime", laterTime},
                {DataGroup::GlobalProgressModel, "CurrentSceneIndex", ""}})},
        {"the story's progress", withoutProgress()},
        // Garbage where the conflict rules look would otherwise show the player a conflict with it.
        {"a play time that is a number", LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", "garbage")},
        {"a location that is a whole number",
            LocalSaveWith({{DataGroup::GameplaySessionModel, "PlayTime", laterTime},
                {DataGroup::GlobalProgressModel, "CurrentSceneIndex", "-99999999999"}})},
        {"a task that is a whole number",
            LocalSaveWith({{DataGroup::GameplaySessionModel, "PlayTime", laterTime},
                {DataGroup::GameplaySessionModel, taskKey, R"({"garbage":1})"}})},
    };
    for (const auto& [lacking, cloud] : cases) {
        PutCloudSave(cloud);
        EXPECT_EQ(SyncOnce(true), CloudSyncState::Success) << lacking;
        EXPECT_FALSE(_storage->PendingConflict()) << "a cloud save without " << lacking << " is no cloud save";
        EXPECT_EQ(Field(CloudSave(), DataGroup::GameplaySessionModel, "PlayTime"), LocalPlayTime()) << lacking;
        EXPECT_EQ(Field(CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"),
            Field(GetGame().GetState().GetSave(true), DataGroup::GlobalProgressModel, "CurrentSceneIndex"))
            << lacking;
    }

    std::vector<bool> sessions;
    _storage->SessionChanged.Subscribe(&_owner, [&](const auto& session) { sessions.push_back(session.has_value()); });
    // Expired on the server's clock alone, so the game still sends it.
    _server.AdvanceClock(Server::ServerOptions{}.accessLifetime + std::chrono::hours(1));
    EXPECT_EQ(SyncOnce(false), CloudSyncState::Fail);
    EXPECT_FALSE(_storage->IsUserLoggedIn());
    EXPECT_THAT(sessions, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("401")));
}

/// Signed in at the farm, whose first run can be begun, with a cloud save that an initial sync would weigh.
class CloudStorageRunTest : public CloudStorageTest {
protected:
    CloudStorageRunTest()
    {
        SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
        SkipIntro();
        Time::SetScale(0.0f);
        SignIn();
        PutCloudSave(LocalSaveWith(DataGroup::GameplaySessionModel, "PlayTime", _cloudTime));
    }

    void BeginRun()
    {
        Get<ExpeditionsModel>().StartExpedition(
            *Get<SettingsModel>().Local().Expeditions().Get(Scene::FarmScene)->front());
        ASSERT_TRUE(Get<ExpeditionsFacadeModel>().IsExpeditionActive());
    }
    /// Put off: reported as done, nothing compared or uploaded, and the initial mark kept.
    void ExpectPutOff(std::string_view when)
    {
        EXPECT_EQ(_finished.back(), CloudSyncState::Success) << when;
        EXPECT_FALSE(_storage->PendingConflict()) << when;
        EXPECT_TRUE(_storage->IsInitialSyncDelayed()) << when;
        EXPECT_EQ(Field(CloudSave(), DataGroup::GameplaySessionModel, "PlayTime"), _cloudTime) << when;
    }

    const std::string _cloudTime = ToSavedText(std::stof(LocalPlayTime()) + 900.0f);
};

TEST_F(CloudStorageRunTest, ARunBegunWhileTheCloudSaveComesPutsTheSyncOff)
{
    _storage->Sync([this](std::optional<GameSave> save) { _applied.push_back(std::move(save)); }, false, true);
    ASSERT_TRUE(_storage->IsSyncInProgress());
    BeginRun();
    ASSERT_TRUE(Await([this] { return !_finished.empty() && !_storage->IsSyncInProgress(); }));
    ExpectPutOff("after the download");
    EXPECT_THAT(_applied, IsEmpty());
}

TEST_F(CloudStorageRunTest, ASyncAskedDuringARunStartsNothing)
{
    BeginRun();
    _storage->Sync([](std::optional<GameSave>) {}, true, true);
    EXPECT_FALSE(_storage->IsSyncInProgress());
    ASSERT_FALSE(_finished.empty());
    ExpectPutOff("at once");
}

}
}
