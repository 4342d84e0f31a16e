/*
 * Plays the game against a test server and checks when the save goes to the cloud, what a player's
 * choice of the cloud save replaces, and how the session outlives crashes, restarts and a lost
 * server. The fixture holds game time still and counts finished syncs, so that a test decides when
 * play time leads to one. Most tests sign in and let that sync settle before they change
 * something, since a sync still running would blur the count or refuse the next. They then trigger
 * a moment, wait for the server's answer and compare fields of the cloud save with the local one.
 */
#include "cloud/CredentialStore.h"
#include "cloud/PlayGamesAuthProvider.h"
#include "engine/platform/KeyValueStore.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/saving/DataGroup.h"
#include "game/models/saving/LocationFields.h"
#include "game/shop/StoreModel.h"
#include "game/shop/StoreProduct.h"
#include "game/ui/cloud/CloudStorage.h"
#include "support/CloudGameTest.h"

namespace Dustreach {
namespace {

using testing::IsEmpty;

// The haptic switch serves as a marker: it is easily toggled, and its value in the cloud tells
// which state of the game was uploaded.
constexpr std::string_view HapticKey = "IsHapticEnabled";
constexpr std::string_view PlayTimeKey = "PlayTime";
constexpr std::string_view WoodKey = "Resource_10";

/// The running game with its cloud save. Game time moves only where the test plays.
class CloudSavingTest : public CloudGameTest {
protected:
    // The cloud storage exists once the game has started, so the subscription comes after that. It
    // belongs to this run's storage: a test that restarts the game and still wants the count must
    // subscribe again.
    void StartCloudGame()
    {
        StartGame();
        Time::SetScale(0.0f);
        ASSERT_TRUE(Cloud()) << "made when loading completes";
        Cloud()->SyncFinished.Subscribe(&_owner, [this] { ++_syncsFinished; });
    }

    static ICloudStorage* Cloud() { return SavingModel::Instance().CloudStorage(); }
    // The cast to a reference throws if the storage is of another class. Needs a started game,
    // because the pointer is dereferenced.
    static CloudSave::CloudStorage& Storage() { return dynamic_cast<CloudSave::CloudStorage&>(*Cloud()); }

    /// Until no sync runs; how many have finished since the last call.
    int SettleSyncs()
    {
        // Gives a sync that was asked for the chance to begin; without these frames the wait below
        // could end before it had started.
        RunFrames();
        EXPECT_TRUE(Await([] { return !Storage().IsSyncInProgress(); }));
        // Reads and clears the count in one step, so the next call tells of later syncs alone.
        return std::exchange(_syncsFinished, 0);
    }
    void Play(float seconds)
    {
        // Time runs for just this stretch and stands still again afterwards, so frames run while
        // waiting don't add to the play time.
        Time::SetScale(1.0f);
        RunSeconds(seconds);
        Time::SetScale(0.0f);
    }
    // A failed assertion leaves this helper but not the test that called it, which goes on without
    // a session.
    void SignIn()
    {
        Cloud()->Login();
        ASSERT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); }));
    }

    /// Every group but the tokens' with every field, as the local save has it now.
    void ExpectWholeCloudSave(std::string_view moment)
    {
        const GameSave local = SavingModel::Instance().GetSave(true);
        const std::optional<GameSave> cloud = CloudSave();
        ASSERT_TRUE(cloud) << moment;
        // Group names, their order and their field counts are compared, not the values. An upload
        // of changed fields alone would have fewer groups or smaller ones and be caught here.
        std::vector<std::pair<std::string, std::size_t>> localGroups;
        std::vector<std::pair<std::string, std::size_t>> cloudGroups;
        for (const ModelSaveData& group : local.dataByModels) {
            if (group.group != DataGroup::SavingModelCloudStorage) {
                localGroups.emplace_back(group.group, group.data.size());
            }
        }
        // Unlike the loop above this one filters nothing, so tokens that reached the cloud would
        // appear as an extra group and fail the comparison.
        for (const ModelSaveData& group : cloud->dataByModels) {
            cloudGroups.emplace_back(group.group, group.data.size());
        }
        EXPECT_EQ(cloudGroups, localGroups) << moment;
    }
    [[nodiscard]] std::string CloudHaptic() { return Field(CloudSave(), DataGroup::HapticModel, HapticKey); }
    // In the form in which the save keeps it, so that it can be compared with the cloud's text.
    [[nodiscard]] std::string LocalHaptic() const { return ToSavedText(Get<HapticModel>().IsHapticEnabled()); }

    int _syncsFinished = 0;
};

TEST_F(CloudSavingTest, ASignInUploadsTheWholeSaveEachMomentToSyncUploadsItAgainAndAResetDeletesIt)
{
    StartCloudGame();
    SignIn();
    EXPECT_EQ(SettleSyncs(), 1) << "the sign-in's own";
    ExpectWholeCloudSave("after the sign-in");

    auto& session = Get<Gameplay::GameplaySessionModel>();
    // The cases run in this order on one game and build on each other: play time adds up, so 338 s
    // stay short of the mark and 2 more reach it, and the focus case comes shortly after that
    // sync.
    const struct {
        std::string_view moment;
        std::function<void()> happen;
        bool syncs;
    } cases[] = {
        {"339 s of play", [&] { Play(338.0f); }, false},
        {"340 s of play", [&] { Play(2.0f); }, true},
        {"focus regained soon after",
            [] { Application::Current().SetFocus(false), Application::Current().SetFocus(true); }, false},
        {"a new task", [&] { session.CurrentTaskChanged.Raise(*session.CurrentTask(), session.CurrentTask()); }, true},
        {"the end of the chain", [&] { session.CurrentTaskChanged.Raise(*session.CurrentTask(), nullptr); }, false},
        {"a purchase", [&] { Get<StoreModel>().BuyProduct(StoreProductName::Gem1, {}); }, true},
        {"an upload of the save", [] { SavingModel::Instance().SaveToCloud(); }, true},
        {"a switch", [&] { SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison); }, true},
    };
    for (const auto& [moment, happen, syncs] : cases) {
        // Saved first, so that only the toggle is unsaved: an upload of the changed fields alone would not be whole.
        SavingModel::Instance().SaveAll(true);
        Get<HapticModel>().ToggleHaptic();
        // Syncs finished before the moment don't count for it.
        _syncsFinished = 0;
        happen();
        if (syncs) {
            // A finished count alone is not enough, as another sync could still be changing the
            // cloud save while it is compared.
            ASSERT_TRUE(Await([this] { return _syncsFinished > 0 && !Storage().IsSyncInProgress(); })) << moment;
            ExpectWholeCloudSave(moment);
        } else {
            // There is no event to wait for when nothing should happen, so a number of frames
            // gives an unwanted sync time to show itself.
            RunFrames(30);
            EXPECT_EQ(_syncsFinished, 0) << moment;
        }
        // One check for both outcomes: the two values must agree after a sync and differ where
        // there was none.
        EXPECT_EQ(CloudHaptic() == LocalHaptic(), syncs) << moment;
    }
    // The purchase among the cases has left the id of this device in the uploaded save.
    EXPECT_EQ(Field(CloudSave(), DataGroup::StoreModel, "PurchaseProceedLastDeviceId"), Plexora::Info().deviceId);

    SavingModel::Instance().ResetCloudSave();
    // The cloud save is gone altogether, not emptied.
    EXPECT_TRUE(Await([this] { return !CloudSave(); })) << "reset";
}

TEST_F(CloudSavingTest, ThePrivacyPageNamesEveryFileThatTheGameKeeps)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    Application::Current().SetFocus(false);
    RunFrames();
    // A write still under way has a journal beside the save, which is gone once it is done.
    KeyValueStore::Instance().WaitForFlushes();

    // Where a keyring answers, the tokens don't go into their file.
    std::set<std::string> kept = {std::string(Varnek::Nimbrel::CredentialStore::FileName),
        std::string(Varnek::Nimbrel::Authentication::Providers::PlayGamesAuthProvider::ProfileFile)};
    // The names put in beforehand are checked even if this machine has no such files. The rest is
    // gathered from both folders, by name without path; services.json is left out, as it tells the
    // game which server to use and is not something the game keeps about the player.
    for (const std::filesystem::path& folder : {Application::Current().Options().dataFolder, ConfigFolder()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename() != "services.json") {
                kept.insert(entry.path().filename().string());
            }
        }
    }
    const std::string page = Content::ReadFile("pages/privacy.html");
    for (const std::string& file : kept) {
        // Looks for the exact name set as code, so a file mentioned loosely in the text doesn't
        // count.
        EXPECT_THAT(page, testing::HasSubstr(fmt::format("<code>{}</code>", file)));
    }
}

TEST_F(CloudSavingTest, TheCloudChoiceReplacesTheSaveGroupsAloneAndNothingOfTheOldGameWritesOverThem)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    Get<StoreModel>().BuyProduct(StoreProductName::NoAds, {});
    // The purchase's own sync must not upload over the cloud save that the cases below put there.
    SettleSyncs();
    Store().SetInt("GDPRConsent", 1);
    Store().SetInt("firstInstallation", 1);
    Store().Flush();
    // These belong to the device and not to a game, so choosing the cloud save must leave them as
    // they are.
    const std::vector<std::string> deviceKeys = {
        fmt::format("Purchased_{}", StoreProductsHelper::GetProductId(StoreProductName::NoAds)), "plexora_noads",
        "plexora_deviceId", "GDPRConsent", "firstInstallation"};
    std::vector<std::string> deviceValues;
    for (const std::string& key : deviceKeys) {
        // The dash marks a key that is absent, which keeps it apart from one with an empty value.
        deviceValues.push_back(Store().GetString(key, "-"));
    }
    const struct {
        std::string_view when;
        std::function<void()> beforeChoice;
    } cases[] = {
        {"while playing", [] {}},
        {"while a switch runs, which refuses the reload until it completes",
            [this] { Get<SceneSwitchingModel>().SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison); }},
    };
    for (const auto& [when, beforeChoice] : cases) {
        // A sync that still runs would refuse the next one.
        SettleSyncs();
        ASSERT_TRUE(SavingModel::Instance().IsCloudOn()) << when;
        // The cloud game is put in the other of two locations: 0, the prison, if the player is in
        // the miners' town, otherwise 1. The choice therefore has to load a different scene in
        // both cases.
        const int cloudLocation = Get<GlobalProgressModel>().CurrentScene() == Scene::MinersTownScene ? 0 : 1;
        // 5,000 s ahead of the running game, far more than a test can play, so it is plain whose
        // play time is in the store.
        const std::string cloudPlayTime = ToSavedText(std::stof(LocalPlayTime()) + 5000.0f);
        const std::string cloudHaptic = ToSavedText(!Get<HapticModel>().IsHapticEnabled());
        PutCloudSave(LocalSaveWith({{DataGroup::GlobalProgressModel, "CurrentSceneIndex", ToSavedText(cloudLocation)},
            {DataGroup::GameplaySessionModel, std::string(PlayTimeKey), cloudPlayTime},
            {DataGroup::HapticModel, std::string(HapticKey), cloudHaptic}}));
        SavingModel::Instance().CloudSaveSync(false, true);
        // The sync stops at the conflict and waits for the choice, which is what the steps below
        // make use of.
        ASSERT_TRUE(Await([] { return Storage().PendingConflict() != nullptr; })) << when;
        // The replaced game's progress in a location that neither save is at: it holds no group of either.
        std::vector<std::string> elsewhereKeys = {"FarmScene_CurrentTaskIndex", "FarmScene_TaskStartTotals",
            "WasFarmIntroCinematicPlayed", "DataVersion_FarmCinematicModel", "WasAlienMinesBossIntroduced"};
        for (const std::string_view kind : LocationFields::All) {
            // A key for each kind of location field, numbered 0.
            elsewhereKeys.push_back(LocationFields::Prefix(kind, Scene::FarmScene) + "0");
        }
        for (const std::string& key : elsewhereKeys) {
            // The value doesn't matter; the check at the end asks just whether the key still
            // exists.
            Store().SetInt(key, 4);
        }
        Store().Flush();

        SavingModel::Instance().SaveAll(false);
        beforeChoice();
        // Calls the handler of the choice with true, which takes the cloud save.
        Storage().PendingConflict()->CloudChosen()(true);
        // The old game goes on until its scene is loaded again, and whatever it saves meanwhile is dropped.
        Application::Current().SetFocus(false);
        Application::Current().SetFocus(true);
        SavingModel::Instance().SaveAll(false);
        // Neither the change of focus nor the SaveAll may have put the old play time back.
        EXPECT_EQ(Store().GetString(PlayTimeKey), cloudPlayTime) << when;
        // A model that holds the cloud save already (a persistent one, read again) and saves a change meanwhile is
        // held back too, and its change goes out with the next save.
        auto& inventory = Get<InventoryModel>();
        // The amount after the three pieces below. The store must not have it yet, and must have
        // it after the reload and the next save.
        const int wood = inventory.AmountOf(ItemId::Wood) + 3;
        inventory.Add(ItemId::Wood, 3, "test");
        inventory.SaveableData().Save();
        EXPECT_NE(Store().GetInt(WoodKey), wood) << when;

        const GameStateType location =
            cloudLocation == 1 ? GameStateType::GameplayMinersTown : GameStateType::GameplayPrison;
        // The state's type can be right while it is still loading or the switch is still ending,
        // hence the three conditions.
        ASSERT_TRUE(RunUntil([&] {
            return GetGame().GetState().GetStateType() == location && GetGame().GetState().IsLoaded()
                && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
        })) << when;
        SkipIntro();
        RunSeconds(1.0f);
        EXPECT_EQ(Get<GlobalProgressModel>().CurrentScene(),
            location == GameStateType::GameplayMinersTown ? Scene::MinersTownScene : Scene::PrisonScene)
            << when;
        EXPECT_EQ(LocalHaptic(), cloudHaptic) << when;
        SavingModel::Instance().SaveAll(true);
        // The wood added before the reload was held back, not lost. The reference to the inventory
        // is used across the reload, which works because that model persists.
        EXPECT_EQ(Store().GetInt(WoodKey), wood) << when;
        EXPECT_EQ(inventory.AmountOf(ItemId::Wood), wood) << when;
        // The intro and the second played since then add a little, so the times are compared
        // within 5 s; the old game's time is about 5,000 s away.
        EXPECT_NEAR(std::stof(LocalPlayTime()), std::stof(cloudPlayTime), 5.0f) << when;
        for (std::size_t key = 0; key < deviceKeys.size(); ++key) {
            EXPECT_EQ(Store().GetString(deviceKeys[key], "-"), deviceValues[key]) << deviceKeys[key] << " " << when;
        }
        for (const std::string& key : elsewhereKeys) {
            // Progress from the replaced game must be deleted even where the cloud save has
            // nothing to write over it, or the player would later enter the farm half finished.
            EXPECT_FALSE(Store().HasKey(key)) << key << " " << when;
        }
        // The purchase is still known to the model, and not just present in the store.
        EXPECT_TRUE(Get<StoreModel>().WasNonConsumablePurchased(StoreProductName::NoAds)) << when;
        EXPECT_TRUE(Cloud()->IsUserLoggedIn()) << when;
    }
    RestartGame();
    EXPECT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); })) << "the device's tokens stay where they were";
}

TEST_F(CloudSavingTest, NothingIsAskedWhileACinematicHasControlAndASignInsSyncStaysInitialMeanwhile)
{
    // Must be set before the start, so that the opening cinematic is left running.
    _skipsIntros = false;
    StartCloudGame();
    auto* cinematics = GetGame().GetState().Find<CinematicModelBase>();
    ASSERT_TRUE(cinematics && cinematics->PlayingCinematic() && !cinematics->IsGamePlayEnabled());
    // Puts the cloud game at another location than the new local one, so the first sync has a
    // conflict to ask about.
    PutCloudSave(LocalSaveWith({{DataGroup::GlobalProgressModel, "CurrentSceneIndex", "1"}}));

    SignIn();
    RunFrames(30);
    EXPECT_EQ(_syncsFinished, 0) << "nothing asked";
    // Being signed in doesn't turn the cloud on; that waits for the sync which the cinematic holds
    // up.
    EXPECT_FALSE(SavingModel::Instance().IsCloudOn());
    // The local game must not have been uploaded over the cloud save in the meantime.
    EXPECT_EQ(Field(CloudSave(), DataGroup::GlobalProgressModel, "CurrentSceneIndex"), "1");

    // Ending the cinematic is all that the waiting sync needs. No further sign-in or sync is asked
    // for here.
    cinematics->PlayingCinematic()->Stop();
    ASSERT_TRUE(Await([] { return Storage().PendingConflict() != nullptr; }))
        << "asked once the cinematic is over, as the sign-in's: the two saves are compared";
    EXPECT_EQ(Storage().PendingConflict()->CloudLocationId(), 1);
}

TEST_F(CloudSavingTest, AStateThatIsLeftAsksForNothingMore)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    // A handle and not a reference, so that the test can check below whether the model still
    // exists.
    const Handle<Gameplay::GameplaySessionModel> left = Get<Gameplay::GameplaySessionModel>();
    Get<SceneSwitchingModel>().SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison);
    // Stops in the short time in which the old state has been left but its models are still there.
    ASSERT_TRUE(RunUntil([this] { return GetGame().GetState().GetStateType() == GameStateType::ScenesSwitching; }));
    ASSERT_TRUE(left) << "its models go a frame later";
    // The same event that leads to a sync in a running location, now raised by a model whose state
    // is over.
    left->CurrentTaskChanged.Raise(*left->CurrentTask(), left->CurrentTask());
    EXPECT_EQ(_syncsFinished, 0);
}

TEST_F(CloudSavingTest, AfterTheStorysEndTheSessionLivesOnAndNoPartOfTheSaveIsUploaded)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    // The whole save as one text, so a single comparison covers all of its groups and values.
    const std::string uploaded = CloudSave::CloudStorage::GetAllData(CloudSave().value());
    const int locations = static_cast<int>(Get<SettingsModel>().Local().GlobalProgress().scenesSequence.size());
    EndGame();
    // The locations are counted from 0, so an index equal to their number lies one past the last
    // and stands for the end of the story. It is set between EndGame and StartGame so that the
    // running game doesn't write over it.
    Store().SetInt(GlobalProgressData::Key, locations);
    StartGame();
    Time::SetScale(0.0f);
    ASSERT_EQ(GetGame().GetState().GetStateType(), GameStateType::GameCompleted);
    ASSERT_TRUE(Cloud()) << "a start at the end makes the cloud save too";
    EXPECT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); })) << "and restores the session";

    // The end has none of the models that write the session, the location's objects or its cinematics: whatever
    // asks for a sync there, the cloud save stays the whole one that the story's last place uploaded.
    const struct {
        std::string_view moment;
        std::function<void()> happen;
    } cases[] = {
        {"340 s and then focus",
            [&] { Play(481.0f), Application::Current().SetFocus(false), Application::Current().SetFocus(true); }},
        {"a purchase", [&] { Get<StoreModel>().BuyProduct(StoreProductName::Gem1, {}); }},
        {"an upload of the save", [] { SavingModel::Instance().SaveToCloud(); }},
    };
    for (const auto& [moment, happen] : cases) {
        happen();
        RunFrames(30);
        // Checked before the comparison, as an upload still on its way would not show in the cloud
        // save yet.
        EXPECT_FALSE(Storage().IsSyncInProgress()) << moment;
        EXPECT_EQ(CloudSave::CloudStorage::GetAllData(CloudSave().value()), uploaded) << moment;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CloudSavingTest, TheSessionIsKeptTheMomentItChangesSoThatACrashLosesNeitherASignInNorASignOut)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    // A restore refreshes the session on the server: the new tokens, which end later, must be kept as they come.
    for (int restart = 0; restart < 2; ++restart) {
        // A crash gives the game no chance to save on its way out. The second round needs the
        // tokens that the first restore received, so it fails if those were not written at once.
        RestartGame(Ending::Crash);
        EXPECT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); })) << "restart " << restart;
    }
    // The restored session syncs at once. A sign-out that the server takes before that sync's requests ends their
    // tokens, and the sync then logs the refusal and signs out softly: that is not what is tested here.
    SettleSyncs();
    Cloud()->LogOut();
    ASSERT_TRUE(Await([] { return !Cloud()->IsUserLoggedIn(); }));
    RestartGame(Ending::Crash);
    // Counted after the restart, so an attempt to restore the session in the frames below would
    // make the log longer.
    const std::size_t requests = _server.Log().size();
    RunFrames(30);
    EXPECT_FALSE(Cloud()->IsUserLoggedIn());
    EXPECT_EQ(_server.Log().size(), requests) << "nothing left to restore";
}

TEST_F(CloudSavingTest, WithNoHostNothingWaitsForAServer)
{
    // Written before the start, because the cloud storage is made while the game loads.
    DataFolder::Write("services.json", R"({"cloud": {"host": ""}})");
    StartCloudGame();
    Cloud()->Login();
    SavingModel::Instance().CloudSaveSync(true, true);
    RunFrames(3);
    // The sign-in and the sync each report an end within three frames, with no wait for an answer.
    EXPECT_EQ(_syncsFinished, 2) << "both failed at once";
    EXPECT_FALSE(Cloud()->IsUserLoggedIn());
    // The fixture's server is running, but nothing was sent to it.
    EXPECT_THAT(_server.Log(), IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No game server is set"))) << "the sign-in's";
}

TEST_F(CloudSavingTest, AServerGoneInTheMiddleOfASyncLosesAndMixesNothingAndTheGameSyncsOnceItIsBack)
{
    StartCloudGame();
    SignIn();
    SettleSyncs();
    // The value before the toggle: the cloud must still have it after the broken sync, while the
    // local save has the new one.
    const std::string uploaded = CloudHaptic();
    Get<HapticModel>().ToggleHaptic();
    SavingModel::Instance().SaveAll(true);
    // The sign-in's sync is in the log already, so the search below starts from here.
    const std::size_t requests = _server.Log().size();

    SavingModel::Instance().CloudSaveSync(false, false);
    EXPECT_TRUE(Storage().IsSyncInProgress() && _syncsFinished == 0) << "the server is asked off the game's thread";
    ASSERT_TRUE(Await([&] {
        const std::vector<std::string> log = _server.Log();
        // The sync reads the cloud save before it uploads. This request marks the point after
        // which the server can go.
        return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(requests), log.end(),
            [](const std::string& line) { return line.find("/v1/storage/read") != std::string::npos; });
    }));
    // The answer, which the server logs once it has sent it, reaches the game, which then uploads to a server that is
    // no longer there.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    _server.Kill();
    // A sync that fails is reported as finished too, otherwise whoever waits for it would wait
    // forever.
    EXPECT_EQ(SettleSyncs(), 1);
    EXPECT_TRUE(Cloud()->IsUserLoggedIn()) << "a failed upload signs nobody out";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("did not answer")));

    _server.Restart();
    EXPECT_EQ(CloudHaptic(), uploaded) << "the cloud save is the last whole one";
    ExpectWholeCloudSave("after the kill");
    RestartGame();
    Time::SetScale(0.0f);
    // The restarted game has a cloud storage of its own, so the counter is subscribed again.
    Cloud()->SyncFinished.Subscribe(&_owner, [this] { ++_syncsFinished; });
    ASSERT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); })) << "the stored session comes back";
    SettleSyncs();
    // The toggle was saved locally before the server went, so the sync that follows the restored
    // session can still deliver it.
    EXPECT_EQ(CloudHaptic(), LocalHaptic()) << "and syncs";
    ExpectWholeCloudSave("once it is back");
}

}
}
