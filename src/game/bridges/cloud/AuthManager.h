#pragma once

#include "cloud/AuthService.h"
#include "game/bridges/cloud/SessionManager.h"

namespace Dustreach::CloudSave {

using Varnek::Nimbrel::Utility::Responses::Failure;
using Varnek::Nimbrel::Utility::Responses::Response;

/// The player's account session on the game server: restored from the stored tokens when it is made, then signed in
/// and out. Every change of the session is announced, also one to the same value.
class AuthManager final : public Object {
public:
    /// The status of an answer that means the session's token is no longer valid.
    static constexpr std::int64_t AuthTokenInvalidExcpetionCode = 401;

    /// Starts restoring the session of the two tokens, without waiting for the server.
    AuthManager(std::string authToken, std::string refreshToken);

    /// With the client and the new session, or none.
    Event<const GameServerClient&, const std::optional<ServerSession>&> SessionChanged;

    [[nodiscard]] const std::optional<ServerSession>& CurrentSession() const { return _sessionManager.Session(); }
    /// A session whose access token has not expired.
    [[nodiscard]] bool IsUserLoggedIn() const;
    /// Empty while nobody is signed in.
    [[nodiscard]] std::string UserId() const;

    /// Signs in with the games services; on success the new session is the current one.
    Routine Login(Response<>& result);
    /// Ends the session on the server, and here too unless the server could say it still stands.
    Routine LogOut(Response<>& result);
    void SetSession(std::optional<ServerSession> session);

    /// The server refused the session's token, or could not be asked: the session cannot be standing.
    [[nodiscard]] static bool EndsTheSession(const Failure& failure);

private:
    Routine Initialize(std::string authToken, std::string refreshToken);

    SessionManager _sessionManager;
    Varnek::Nimbrel::Authentication::AuthService _authService;
};

}
