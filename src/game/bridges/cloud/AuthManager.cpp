/*
 * Obtains, renews and drops the server session. Construction starts Initialize, which refreshes a
 * session restored from stored tokens, or logs in afresh when its refresh token has expired. Every
 * change goes through SetSession, which tells the listeners. Login and LogOut report through a
 * Response taken by reference, which must outlive the routine.
 */
#include "game/bridges/cloud/AuthManager.h"

namespace Dustreach::CloudSave {

// Decides whether a failed logout still drops the local session. A server error does so only with
// the invalid token status; a cancelled or failed request always does.
bool AuthManager::EndsTheSession(const Failure& failure)
{
    using Varnek::Nimbrel::Utility::Responses::FailureKind;
    return (failure.kind == FailureKind::ServerError && failure.status == AuthTokenInvalidExcpetionCode)
        || failure.kind == FailureKind::Cancelled || failure.kind == FailureKind::HttpRequest;
}

AuthManager::AuthManager(std::string authToken, std::string refreshToken)
    : _authService(_sessionManager.Client())
{
    // The routine may still be waiting for the server when the constructor returns, so listen to
    // SessionChanged rather than expect a session at once.
    StartRoutine(this, Initialize(std::move(authToken), std::move(refreshToken)));
}

bool AuthManager::IsUserLoggedIn() const
{
    return CurrentSession() && !CurrentSession()->IsExpired();
}

std::string AuthManager::UserId() const
{
    // An expired session counts as none, so its user id is not given out.
    return IsUserLoggedIn() ? CurrentSession()->userId : std::string();
}

void AuthManager::SetSession(std::optional<ServerSession> session)
{
    // Stored before the event, so a listener that asks this object sees the new session.
    _sessionManager.SetSession(std::move(session));
    SessionChanged.Raise(_sessionManager.Client(), _sessionManager.Session());
}

Routine AuthManager::Initialize(std::string authToken, std::string refreshToken)
{
    if (authToken.empty() || refreshToken.empty()) {
        co_return;
    }
    const std::optional<ServerSession> stored = ServerSession::Restore(std::move(authToken), std::move(refreshToken));
    if (!stored) {
        // The tokens themselves are never written out.
        OrvoLogger::LogError("CloudSync: the stored session tokens cannot be read, so nobody is signed in.");
        co_return;
    }
    // An expired refresh token cannot renew anything, so the provider has to sign in again. Login
    // sets the session itself.
    if (stored->IsRefreshExpired()) {
        Response<> login;
        co_await Login(login);
        if (login.Failed()) {
            OrvoLogger::LogError("CloudSync Session Refresh and Login Failed! Try Again");
        }
        co_return;
    }
    Response<ServerSession> refreshed;
    co_await _sessionManager.Client().SessionRefresh(*stored, refreshed);
    if (refreshed.Failed()) {
        OrvoLogger::LogError("CloudSync Session refresh and login failed. Please try again.");
        OrvoLogger::LogError(refreshed.Exception()->message);
        co_return;
    }
    SetSession(refreshed.Payload());
}

Routine AuthManager::Login(Response<>& result)
{
    auto& provider = _sessionManager.AuthProvider();
    Response<> signedIn;
    // The provider signs in first, because the server login is made with it. If that fails, the
    // server is not asked.
    co_await provider.Authenticate(signedIn);
    if (signedIn.Failed()) {
        result = signedIn;
        co_return;
    }
    Response<ServerSession> session;
    co_await _authService.Login(provider, session);
    if (session.Failed()) {
        result = *session.Exception();
        co_return;
    }
    SetSession(session.Payload());
    result = Response<>();
}

Routine AuthManager::LogOut(Response<>& result)
{
    // Named first: g++ 12 frees a temporary of a co_await expression twice.
    ServerSession session = CurrentSession().value_or(ServerSession{});
    Response<> loggedOut;
    co_await _sessionManager.Client().SessionLogout(std::move(session), loggedOut);
    if (loggedOut.Failed()) {
        const Failure& failure = *loggedOut.Exception();
        OrvoLogger::LogError("CloudSync: LogOut=> Exception Type {} msg =>{}", failure.TypeName(), failure.message);
        if (EndsTheSession(failure)) {
            SetSession(std::nullopt);
        }
    } else {
        SetSession(std::nullopt);
    }
    // The caller gets the failure even when the local session has been dropped.
    result = loggedOut;
}

}
