/*
 * Decides which addresses count as web addresses and percent-encodes single values byte by byte,
 * without keeping any state.
 */
#include "engine/platform/Url.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine::Url {

namespace {

bool HasScheme(std::string_view url, std::string_view scheme)
{
    const auto sameLetter = [](char given, char lower) {
        return given == lower || (given >= 'A' && given <= 'Z' && given - 'A' + 'a' == lower);
    };
    return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter);
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.' || c == '~';
}

}

bool IsWebAddress(std::string_view url)
{
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (HasScheme(url, "http://") || HasScheme(url, "https://")) && std::ranges::none_of(url, isBlankOrControl);
}

std::string Escape(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 0x7F from turning negative where char is signed: 0xC3
            // becomes %C3.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}
