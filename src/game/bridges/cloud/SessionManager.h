/*
 * Keeps the server client, the current session and the sign-in provider together for AuthManager.
 * It only stores them: SetSession announces nothing, so telling others of a change is up to the
 * owner.
 */
#pragma once

#include "cloud/GameServerClient.h"
#include "cloud/PlayGamesAuthProvider.h"
#include "game/Prelude.h"

namespace Dustreach::CloudSave {

using Varnek::Nimbrel::GameServerClient;
using Varnek::Nimbrel::ServerSession;

/// The game server's client, made once from the "cloud" settings of services.json, and the player's session on it.
class SessionManager {
public:
    static constexpr std::string_view Scheme = GameServerClient::Scheme;

    SessionManager();

    [[nodiscard]] const GameServerClient& Client() const { return _client; }
    // The reference shows whatever SetSession stores later; copy the session to keep the old one.
    [[nodiscard]] const std::optional<ServerSession>& Session() const { return _session; }
    [[nodiscard]] Varnek::Nimbrel::Authentication::Providers::PlayGamesAuthProvider& AuthProvider()
    {
        return _authProvider;
    }
    void SetSession(std::optional<ServerSession> session) { _session = std::move(session); }

private:
    GameServerClient _client;
    std::optional<ServerSession> _session;
    Varnek::Nimbrel::Authentication::Providers::PlayGamesAuthProvider _authProvider;
};

}
