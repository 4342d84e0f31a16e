#pragma once

#include "cloud/AuthService.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ServiceSettings.h"
#include "game/bridges/cloud/CloudModelSaveData.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/cloud/CloudStorage.h"
#include "support/GameTest.h"
#include "support/RunningGameServer.h"

/// The game with its cloud save on the real game server on loopback, signed in with a local games profile of the
/// test's, which another device of the same player shares.
class CloudGameTest : public GameTest {
protected:
    using GameSave = Dustreach::GameSave;
    /// A group, a field and the text to put there; an empty text takes the field out.
    using SavedField = std::tuple<std::string_view, std::string, std::string>;

    CloudGameTest() { ConnectTo(_server.Port()); }
    /// Where on 127.0.0.1 the game finds the server; read when a cloud storage is made.
    void ConnectTo(int port)
    {
        Engine::DataFolder::Write("services.json",
            Engine::Json::MakeObject()
                .Set("cloud",
                    Engine::Json::MakeObject()
                        .Set("host", "127.0.0.1")
                        .Set("port", port)
                        .Set("certificate", _server.CertificateFile()))
                .ToString());
    }
    /// Runs frames, in real time and with game time standing still, until the condition holds: the server's answers
    /// arrive as they do while the game is paused.
    bool Await(const std::function<bool()>& condition)
    {
        const float scale = Engine::Time::Scale();
        Engine::Time::SetScale(0.0f);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Engine::Time::SetScale(scale);
        return condition();
    }
    /// Whether the routine has ended.
    std::function<bool()> Started(Engine::Routine routine)
    {
        auto run = std::make_shared<Engine::RoutineHandle>(StartRoutine(&_owner, std::move(routine)));
        return [run] { return !run->IsRunning(); };
    }

    /// The player's cloud save as another device of the same profile sees it.
    [[nodiscard]] Varnek::Nimbrel::Storage::CloudStorageService OtherDevice()
    {
        using namespace Varnek::Nimbrel;
        Authentication::Providers::PlayGamesAuthProvider provider(ConfigFolder() / "dustreach");
        Utility::Responses::Response<> signedIn;
        Await(Started(provider.Authenticate(signedIn)));
        const GameServerClient client(Engine::ServiceSettings::Read<GameServerSettings>("cloud"));
        Utility::Responses::Response<ServerSession> session;
        Await(Started(Authentication::AuthService(client).Login(provider, session)));
        return {client, session.Payload()};
    }
    std::optional<GameSave> CloudSave()
    {
        Varnek::Nimbrel::Utility::Responses::Response<Engine::Json> loaded;
        Await(Started(OtherDevice().Load<Engine::Json>("UserDataKey", "UserDataCollection", loaded)));
        return loaded.Failed() ? std::nullopt : Dustreach::ReadCloudDocument(loaded.Payload().ToString());
    }
    void PutCloudSave(const GameSave& save)
    {
        Varnek::Nimbrel::Utility::Responses::Response<std::vector<Varnek::Nimbrel::StorageObjectAck>> saved;
        Await(Started(OtherDevice().Save(Varnek::Nimbrel::Storage::StorageEntry{.key = "UserDataKey",
                                             .data = Dustreach::CloudSave::CloudStorage::GetAllData(save),
                                             .collection = "UserDataCollection"},
            saved)));
        ASSERT_FALSE(saved.Failed());
    }

    /// The whole local save with those fields changed.
    static GameSave LocalSaveWith(const std::vector<SavedField>& fields)
    {
        GameSave save = Dustreach::SavingModel::Instance().GetSave(true);
        for (const auto& [group, key, value] : fields) {
            for (Dustreach::ModelSaveData& data : save.dataByModels) {
                if (data.group == group) {
                    std::erase_if(data.data, [&](const auto& field) { return field.first == key; });
                    if (!value.empty()) {
                        data.data.emplace_back(key, value);
                    }
                }
            }
        }
        return save;
    }
    static GameSave LocalSaveWith(std::string_view group, const std::string& key, std::string value)
    {
        return LocalSaveWith({{group, key, std::move(value)}});
    }
    /// "-" when the save or the field is not there.
    static std::string Field(const std::optional<GameSave>& save, std::string_view group, std::string_view key)
    {
        for (const Dustreach::ModelSaveData& data :
            save ? save->dataByModels : std::vector<Dustreach::ModelSaveData>()) {
            for (const auto& [name, value] : data.data) {
                if (data.group == group && name == key) {
                    return value;
                }
            }
        }
        return "-";
    }
    [[nodiscard]] static std::string LocalPlayTime()
    {
        return Field(
            Dustreach::SavingModel::Instance().GetSave(true), Dustreach::DataGroup::GameplaySessionModel, "PlayTime");
    }

    RunningGameServer _server{StoreKind::Sqlite};
};
