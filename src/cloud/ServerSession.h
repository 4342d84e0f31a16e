#pragma once

#include "cloud/Prelude.h"

namespace Varnek::Nimbrel {

/// A player's session on the game server. Its tokens carry their own expiry, so it is judged without a call.
struct ServerSession {
    std::string userId;
    std::string authToken;
    std::string refreshToken;
    /// Unix seconds.
    std::int64_t authExpiresAt = 0;
    std::int64_t refreshExpiresAt = 0;

    /// A session of two stored tokens; none when either is not a token of this server's form.
    [[nodiscard]] static std::optional<ServerSession> Restore(std::string authToken, std::string refreshToken);

    /// Against the engine's clock.
    [[nodiscard]] bool IsExpired() const;
    [[nodiscard]] bool IsRefreshExpired() const;
};

/// The user id and expiry that a token names, read from it alone; none when it is not a token.
struct TokenClaims {
    std::string userId;
    std::int64_t expiresAt = 0;

    [[nodiscard]] static std::optional<TokenClaims> Read(std::string_view token);
};

}
