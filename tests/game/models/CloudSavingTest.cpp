#include "cloud/AuthService.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ServiceSettings.h"
#include "game/bridges/cloud/CloudModelSaveData.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/saving/DataGroup.h"
#include "game/models/saving/SavingModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/cloud/CloudStorage.h"
#include "support/GameTest.h"
#include "support/RunningGameServer.h"

#include <cstdlib>

namespace Dustreach {
namespace {

using CloudSave::GameServerClient;
using CloudSave::Response;
using CloudSave::ServerSession;
using Varnek::Nimbrel::Authentication::AuthService;
using Varnek::Nimbrel::Authentication::Providers::PlayGamesAuthProvider;
using Varnek::Nimbrel::Storage::CloudStorageService;
using Varnek::Nimbrel::Storage::StorageEntry;

constexpr std::string_view HapticKey = "IsHapticEnabled";

/// The running game with its cloud save on the real game server, signed in with a local profile of the test's. Game
/// time moves only where the test plays: while it waits for the server, the clock stands still.
class CloudSavingTest : public GameTest {
protected:
    CloudSavingTest()
    {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        _config = config ? std::optional<std::string>(config) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", _profile.Path().c_str(), 1);
        DataFolder::Write("services.json",
            Json::MakeObject()
                .Set("cloud",
                    Json::MakeObject()
                        .Set("host", "127.0.0.1")
                        .Set("port", _server->Port())
                        .Set("certificate", _server->CertificateFile()))
                .ToString());
    }
    ~CloudSavingTest() override
    {
        _config ? ::setenv("XDG_CONFIG_HOME", _config->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    }

    void StartCloudGame()
    {
        StartGame();
        Time::SetScale(0.0f);
        ASSERT_TRUE(Cloud()) << "made when loading completes";
        Cloud()->SyncFinished.Subscribe(&_owner, [this] { ++_syncsFinished; });
    }

    static ICloudStorage* Cloud() { return SavingModel::Instance().CloudStorage(); }
    static CloudSave::CloudStorage& Storage() { return dynamic_cast<CloudSave::CloudStorage&>(*Cloud()); }

    /// Runs frames, in real time and without game time, until the condition holds.
    bool Await(const std::function<bool()>& condition)
    {
        const float scale = Time::Scale();
        Time::SetScale(0.0f);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Time::SetScale(scale);
        return condition();
    }
    /// Until no sync runs; how many have finished since the last call.
    int SettleSyncs()
    {
        RunFrames();
        EXPECT_TRUE(Await([] { return !Storage().IsSyncInProgress(); }));
        return std::exchange(_syncsFinished, 0);
    }
    void Play(float seconds)
    {
        Time::SetScale(1.0f);
        RunSeconds(seconds);
        Time::SetScale(0.0f);
    }
    void SignIn()
    {
        Cloud()->Login();
        ASSERT_TRUE(Await([] { return Cloud()->IsUserLoggedIn(); }));
    }

    /// The player's cloud save as another device of the same profile sees it.
    [[nodiscard]] CloudStorageService OtherDevice()
    {
        PlayGamesAuthProvider provider(_profile.Path() / "dustreach");
        Response<> signedIn;
        Await(Started(provider.Authenticate(signedIn)));
        const GameServerClient client(ServiceSettings::Read<Varnek::Nimbrel::GameServerSettings>("cloud"));
        Response<ServerSession> session;
        Await(Started(AuthService(client).Login(provider, session)));
        return {client, session.Payload()};
    }
    std::optional<GameSave> CloudSave()
    {
        Response<Json> loaded;
        Await(Started(OtherDevice().Load<Json>("UserDataKey", "UserDataCollection", loaded)));
        return loaded.Failed() ? std::nullopt : ReadCloudDocument(loaded.Payload().ToString());
    }
    void PutCloudSave(const GameSave& save)
    {
        Response<std::vector<Varnek::Nimbrel::StorageObjectAck>> saved;
        Await(Started(OtherDevice().Save(
            StorageEntry{.key = "UserDataKey", .data = WriteCloudDocument(save), .collection = "UserDataCollection"},
            saved)));
        ASSERT_FALSE(saved.Failed());
    }
    /// The whole local save with fields set to texts.
    static GameSave LocalSaveWith(std::vector<std::tuple<std::string_view, std::string, std::string>> fields)
    {
        GameSave save = SavingModel::Instance().GetSave(true);
        for (const auto& [group, key, value] : fields) {
            for (ModelSaveData& data : save.dataByModels) {
                if (data.group == group) {
                    std::erase_if(data.data, [&](const auto& field) { return field.first == key; });
                    data.data.emplace_back(key, value);
                }
            }
        }
        return save;
    }
    static std::string Field(const std::optional<GameSave>& save, std::string_view group, std::string_view key)
    {
        for (const ModelSaveData& data : save ? save->dataByModels : std::vector<ModelSaveData>()) {
            for (const auto& [name, value] : data.data) {
                if (data.group == group && name == key) {
                    return value;
                }
            }
        }
        return "-";
    }
    /// Every group but the tokens' with every field, as the local save has it now.
    void ExpectWholeCloudSave(std::string_view moment)
    {
        const GameSave local = SavingModel::Instance().GetSave(true);
        const std::optional<GameSave> cloud = CloudSave();
        ASSERT_TRUE(cloud) << moment;
        std::vector<std::pair<std::string, std::size_t>> localGroups;
        std::vector<std::pair<std::string, std::size_t>> cloudGroups;
        for (const ModelSaveData& group : local.dataByModels) {
            if (group.group != DataGroup::SavingModelCloudStorage) {
                localGroups.emplace_back(group.group, group.data.size());
            }
        }
        for (const ModelSaveData& group : cloud->dataByModels) {
            cloudGroups.emplace_back(group.group, group.data.size());
        }
        EXPECT_EQ(cloudGroups, localGroups) << moment;
    }
    [[nodiscard]] std::string CloudHaptic() { return Field(CloudSave(), DataGroup::HapticModel, HapticKey); }
    [[nodiscard]] std::string LocalHaptic() const { return ToSavedText(Get<HapticModel>().IsHapticEnabled()); }

    std::function<bool()> Started(Routine routine)
    {
        auto run = std::make_shared<RoutineHandle>(StartRoutine(&_owner, std::move(routine)));
        return [run] { return !run->IsRunning(); };
    }

    std::optional<RunningGameServer> _server{std::in_place, StoreKind::Sqlite};
    TemporaryFolder _profile;
    std::optional<std::string> _config;
    int _syncsFinished = 0;
};

TEST_F(CloudSavingTest, ASignInUploadsTheWholeSaveAndEachMomentToSyncUploadsItAgain)
{
    StartCloudGame();
    SignIn();
    EXPECT_EQ(SettleSyncs(), 1) << "the sign-in's own";
    ExpectWholeCloudSave("after the sign-in");

    auto& session = Get<Gameplay::GameplaySessionModel>();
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
        _syncsFinished = 0;
        happen();
        if (syncs) {
            ASSERT_TRUE(Await([this] { return _syncsFinished > 0 && !Storage().IsSyncInProgress(); })) << moment;
            ExpectWholeCloudSave(moment);
        } else {
            RunFrames(30);
            EXPECT_EQ(_syncsFinished, 0) << moment;
        }
        EXPECT_EQ(CloudHaptic() == LocalHaptic(), syncs) << moment;
    }
    EXPECT_EQ(Field(CloudSave(), DataGroup::StoreModel, "PurchaseProceedLastDeviceId"), Plexora::Info().deviceId);
}

}
}
