/*
 * Small text helpers for colour tags, trimming, splitting, case-insensitive search and
 * replacement. `Trim` and `Split` return views into the caller's text, which must outlive them,
 * while the functions returning strings build their own. Letter case is handled byte by byte.
 */
#include "framework/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Orvo {

std::string AddColor(std::string_view text, std::string_view hex)
{
    return fmt::format("<color={}>{}</color>", hex, text);
}

std::string AddColor(std::string_view text, Engine::Color color)
{
    return AddColor(text, ColorHexFromEngineColor(color));
}

std::string ColorHexFromEngineColor(Engine::Color color)
{
    // Clamping keeps each channel within 0 to 255, so it fits its two hex digits: 1.0 gives FF,
    // and so does 3.0.
    const auto byte = [](float channel) { return Engine::RoundToInt(Engine::Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks alone ends here. Otherwise a non-blank character exists, so the search from
    // the back must succeed too.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// "a,,b" gives "a", "" and "b", and a separator at the end adds an empty last piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // The parameters are unsigned because `std::tolower` is undefined for negative values other
    // than EOF, which a plain `char` may hold.
    return std::ranges::equal(
        left, right, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    // Adding on the left avoids an unsigned wrap when `part` is longer than the text. An empty
    // `part` matches at once.
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
        if (EqualsIgnoringCase(text.substr(start, part.size()), part)) {
            return true;
        }
    }
    return false;
}

std::string ToUpper(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. An empty
    // `from` would match everywhere, so it leaves the text unchanged.
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}
