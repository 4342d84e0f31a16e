/*
 * Issues and checks signed tokens, and holds the hashing, random and base64url helpers around
 * them. Issue turns claims into JSON, encodes it and appends the signature that Sign makes of the
 * encoded text. Verify goes the other way and parses the payload only once the signature has
 * matched. The secret is the signer's one piece of state, set at construction and changed by no
 * later call.
 */
#include "server/Tokens.h"

#include "src/cloud/Base64Url.h"

#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace Dustreach::Server {

namespace {

// Issue writes this word as "typ" and Verify compares it, so changing either word makes tokens
// already handed out fail.
std::string_view KindName(TokenKind kind)
{
    return kind == TokenKind::Access ? "access" : "refresh";
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> Sha256(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

}

std::string Base64UrlEncode(std::string_view bytes)
{
    return Varnek::Nimbrel::Base64Url::Encode(bytes);
}

std::optional<std::string> Base64UrlDecode(std::string_view text)
{
    return Varnek::Nimbrel::Base64Url::Decode(text);
}

std::string Sha256Hex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : Sha256(bytes)) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

bool EqualInConstantTime(std::string_view a, std::string_view b)
{
    // Digests have one length, so neither the length nor the first difference shows in the time taken.
    const auto digestA = Sha256(a);
    const auto digestB = Sha256(b);
    return CRYPTO_memcmp(digestA.data(), digestB.data(), digestA.size()) == 0;
}

// The text is twice as long as the count asked for: 16 bytes give 32 digits.
std::string RandomHex(int bytes)
{
    std::string random(static_cast<std::size_t>(bytes), '\0');
    // Any result but 1 means the buffer was not filled; going on would hand out the zeros it was
    // made with.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1) {
        throw std::runtime_error("OpenSSL has no random bytes to give");
    }
    std::string hex;
    for (const char byte : random) {
        // A plain char may be signed, and a negative one would be printed with a minus sign
        // instead of as two digits.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

TokenSigner::TokenSigner(std::string secret)
    : _secret(std::move(secret))
{
    if (_secret.empty()) {
        throw std::invalid_argument("A token secret may not be empty");
    }
}

std::string TokenSigner::Issue(const TokenClaims& claims) const
{
    const nlohmann::json payload = {
        {"typ", KindName(claims.kind)}, {"uid", claims.userId}, {"sid", claims.sessionId}, {"exp", claims.expiresAt}};
    const std::string encoded = Base64UrlEncode(payload.dump());
    return encoded + "." + Sign(encoded);
}

std::optional<TokenClaims> TokenSigner::Verify(std::string_view token, TokenKind kind, std::int64_t now) const
{
    // Base64url has no dot in its alphabet, so the first one ends the payload. A second dot would
    // land in the signature part and fail the comparison.
    const auto dot = token.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view encoded = token.substr(0, dot);
    // The signature covers the encoded text as it arrived, so the JSON never has to be written out
    // again byte for byte.
    if (!EqualInConstantTime(Sign(encoded), token.substr(dot + 1))) {
        return std::nullopt;
    }
    const std::optional<std::string> text = Base64UrlDecode(encoded);
    if (!text) {
        return std::nullopt;
    }
    // With the last argument false, bad JSON gives a discarded value instead of an exception, and
    // is_object() below is false for it.
    const nlohmann::json payload = nlohmann::json::parse(*text, nullptr, false);
    // The object test must come first, since value() throws on anything else.
    if (!payload.is_object() || payload.value("typ", "") != KindName(kind) || !payload.contains("exp")
        || !payload["exp"].is_number_integer() || !payload.contains("uid") || !payload["uid"].is_string()
        || !payload.contains("sid") || !payload["sid"].is_string()) {
        return std::nullopt;
    }
    TokenClaims claims{.kind = kind,
        .userId = payload["uid"].get<std::string>(),
        .sessionId = payload["sid"].get<std::string>(),
        .expiresAt = payload["exp"].get<std::int64_t>()};
    if (claims.expiresAt <= now) {
        return std::nullopt;
    }
    return claims;
}

std::string TokenSigner::Sign(std::string_view payload) const
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), _secret.data(), static_cast<int>(_secret.size()),
        reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest.data(), &length);
    // The buffer has room for the longest digest; only the first `length` bytes, 32 for SHA-256,
    // are the signature.
    return Base64UrlEncode({reinterpret_cast<const char*>(digest.data()), length});
}

}
