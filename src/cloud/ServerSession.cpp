/*
 * Builds a session from its two tokens by reading the user id and expiry that each carries, and
 * judges its expiry by the clock.
 */
#include "cloud/ServerSession.h"

#include "cloud/Base64Url.h"

namespace Varnek::Nimbrel {

// The payload is the Base64Url text before the first dot, holding a JSON object with an integer
// "exp" and a non-empty string "uid".
std::optional<TokenClaims> TokenClaims::Read(std::string_view token)
{
    const auto dot = token.find('.');
    const std::optional<std::string> payload =
        dot == std::string_view::npos ? std::nullopt : Base64Url::Decode(token.substr(0, dot));
    const std::optional<Json> json = payload ? Json::Parse(*payload) : std::nullopt;
    if (!json || !json->IsObject() || !(*json)["exp"].IsInteger() || !(*json)["uid"].IsString()
        || (*json)["uid"].AsString().empty()) {
        return std::nullopt;
    }
    return TokenClaims{.userId = (*json)["uid"].AsString(), .expiresAt = (*json)["exp"].AsInteger()};
}

std::optional<ServerSession> ServerSession::Restore(std::string authToken, std::string refreshToken)
{
    const std::optional<TokenClaims> auth = TokenClaims::Read(authToken);
    const std::optional<TokenClaims> refresh = TokenClaims::Read(refreshToken);
    // Tokens of two different users never make one session.
    if (!auth || !refresh || auth->userId != refresh->userId) {
        return std::nullopt;
    }
    return ServerSession{.userId = auth->userId,
        .authToken = std::move(authToken),
        .refreshToken = std::move(refreshToken),
        .authExpiresAt = auth->expiresAt,
        .refreshExpiresAt = refresh->expiresAt};
}

bool ServerSession::IsExpired() const
{
    // The second of expiry already counts as expired: with 100 here and a clock at 100 this is
    // true.
    return authExpiresAt <= Time::UtcNow();
}

bool ServerSession::IsRefreshExpired() const
{
    return refreshExpiresAt <= Time::UtcNow();
}
}
