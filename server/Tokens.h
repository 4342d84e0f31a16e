#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dustreach::Server {

enum class TokenKind { Access, Refresh };

struct TokenClaims {
    TokenKind kind = TokenKind::Access;
    std::string userId;
    std::string sessionId;
    /// Seconds since the Unix epoch; the token is refused from then on.
    std::int64_t expiresAt = 0;
};

/// Tokens are "payload.signature", both base64url: the payload is JSON that a client may read for the expiry, the
/// signature an HMAC-SHA256 of the payload under the server's secret. No store is asked to check one.
class TokenSigner {
public:
    explicit TokenSigner(std::string secret);

    [[nodiscard]] std::string Issue(const TokenClaims& claims) const;
    /// The claims of a token of that kind, signed with this secret and not yet expired at `now`; none otherwise.
    [[nodiscard]] std::optional<TokenClaims> Verify(std::string_view token, TokenKind kind, std::int64_t now) const;

private:
    [[nodiscard]] std::string Sign(std::string_view payload) const;

    std::string _secret;
};

[[nodiscard]] std::string Base64UrlEncode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Base64UrlDecode(std::string_view text);
/// Hex of SHA-256.
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);
/// Compares in a time that does not depend on where the texts differ, nor on their lengths.
[[nodiscard]] bool EqualInConstantTime(std::string_view a, std::string_view b);
/// Hex of cryptographically random bytes.
[[nodiscard]] std::string RandomHex(int bytes);

}
