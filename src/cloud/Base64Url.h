#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The unpadded URL-safe Base64 in which the game server writes its tokens. The server and the game both include it,
/// so that the two sides read a token's payload alike; it needs nothing but the standard library.
namespace Varnek::Nimbrel::Base64Url {

inline constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

[[nodiscard]] inline std::string Encode(std::string_view bytes)
{
    std::string text;
    unsigned int bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += Alphabet[(bits >> count) & 0x3F];
        }
    }
    if (count > 0) {
        text += Alphabet[(bits << (6 - count)) & 0x3F];
    }
    return text;
}

/// Nothing when a letter is not of the alphabet.
[[nodiscard]] inline std::optional<std::string> Decode(std::string_view text)
{
    std::string bytes;
    unsigned int bits = 0;
    int count = 0;
    for (const char letter : text) {
        const auto value = Alphabet.find(letter);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<unsigned int>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

}
