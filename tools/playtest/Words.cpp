/*
 * Cuts a script's line into words from the left without copying: the results are views into the
 * caller's text, which must outlive them. The text is trimmed at the start and after each word, so
 * IsEmpty is true once only blanks remain. Number and Take consume through Next, while Rest hands
 * over the remainder at once.
 */
#include "playtest/Words.h"

#include "playtest/PlaytestOptions.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace Playtest {

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}

std::optional<double> ParseNumber(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus: "+5" is read as "5".
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end check turns down "12px", and isfinite turns down "inf" and "nan", which from_chars
    // accepts.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Words::Words(std::string_view line)
    : _rest(Trim(line).starts_with('#') ? "" : Trim(line.substr(0, line.find(" #"))))
{
}

std::string_view Words::Next()
{
    if (IsEmpty()) {
        throw Failure("the command needs more words");
    }
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

double Words::Number()
{
    const std::string_view word = Next();
    const std::optional<double> number = ParseNumber(word);
    if (!number) {
        throw Failure(fmt::format("expected a number, found \"{}\"", word));
    }
    return *number;
}

std::string_view Words::Rest()
{
    if (IsEmpty()) {
        throw Failure("the command needs a text");
    }
    const std::string_view text = std::exchange(_rest, {});
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

bool Words::Take(std::string_view word)
{
    if (_rest.substr(0, _rest.find_first_of(Blanks)) != word) {
        return false;
    }
    Next();
    return true;
}

}
