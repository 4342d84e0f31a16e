#pragma once

#include "cloud/Responses.h"
#include "cloud/ServerSession.h"
#include "engine/platform/Http.h"

namespace Varnek::Nimbrel {

using Utility::Responses::Failure;
using Utility::Responses::Response;

/// The "cloud" section of services.json: where the game server is, and the key it asks for.
struct GameServerSettings {
    /// While it is empty there is no server: every call fails at once, and nobody is contacted.
    std::string host;
    int port = 7350;
    std::string serverKey;
    /// A PEM file of the server's own certificate, for a server that signed it itself; empty trusts the system's.
    std::string certificate;
    float requestTimeoutSeconds = 10.0f;

    void Describe(Fields& fields);
};

struct StorageObjectWrite {
    std::string collection;
    std::string key;
    /// A JSON text.
    std::string value;
};

struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string userId;
    std::int64_t version = 0;
};

struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
};

struct StorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::int64_t version = 0;
};

/// The game server's calls, each a routine that the caller awaits: the request runs on a thread of its own, and the
/// routine goes on, also while the game is paused, on a frame after the answer came. Failures come back in the result.
class GameServerClient {
public:
    static constexpr std::string_view Scheme = "https";

    explicit GameServerClient(GameServerSettings settings);

    [[nodiscard]] const GameServerSettings& Settings() const { return _settings; }
    [[nodiscard]] bool HasServer() const { return !_settings.host.empty(); }

    /// Both make the account when there is none.
    Routine AuthenticateGames(std::string token, Response<ServerSession>& result) const;
    Routine AuthenticateDevice(std::string deviceId, Response<ServerSession>& result) const;
    /// A new session; the old one ends.
    Routine SessionRefresh(ServerSession session, Response<ServerSession>& result) const;
    Routine SessionLogout(ServerSession session, Response<>& result) const;

    Routine WriteStorageObjects(ServerSession session, std::vector<StorageObjectWrite> objects,
        Response<std::vector<StorageObjectAck>>& result) const;
    /// The objects found; a missing one is not among them.
    Routine ReadStorageObjects(
        ServerSession session, std::vector<StorageObjectId> ids, Response<std::vector<StorageObject>>& result) const;
    Routine DeleteStorageObjects(ServerSession session, std::vector<StorageObjectId> ids, Response<>& result) const;

private:
    [[nodiscard]] HttpRequest Request(std::string_view path, const Json& body, std::string bearerToken) const;
    Routine Authenticate(std::string member, std::string identity, Response<ServerSession>& result) const;

    GameServerSettings _settings;
};

/// Reads a JSON text on a thread of its own: a whole save is tens of kilobytes, which would take a good share of a
/// frame. None when the text is not JSON.
Routine ReadJson(std::string text, std::optional<Json>& json);

}
