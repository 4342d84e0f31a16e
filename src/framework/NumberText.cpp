/*
 * Parses booleans, integers and floats from text without using the locale. Each reader trims its
 * view, strips the marks that `std::from_chars` doesn't accept, and lets that function convert the
 * rest. The helpers shorten the caller's view in place, so the order in which they run decides
 * which notations are accepted.
 */
#include "framework/NumberText.h"

#include "framework/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace Orvo::TryParse {

namespace {

constexpr std::string_view CurrencySign = "¤";

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool isThere = text.starts_with(prefix);
    if (isThere) {
        text.remove_prefix(prefix.size());
    }
    return isThere;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix)
{
    const bool isThere = text.ends_with(suffix);
    if (isThere) {
        text.remove_suffix(suffix.size());
    }
    return isThere;
}

// Removes one mark at most, the leading one first. "-5-" becomes "5-", which then fails to parse.
bool TakeAtEitherEnd(std::string_view& text, std::string_view mark)
{
    return TakePrefix(text, mark) || TakeSuffix(text, mark);
}

/// Removes one sign, in whichever way it is written, and returns 1 or -1.
float TakeSign(std::string_view& text)
{
    // One character can't match both tests, so the text has at least two here and the subtraction
    // can't wrap.
    if (text.starts_with('(') && text.ends_with(')')) {
        text = text.substr(1, text.size() - 2);
        return -1.0f;
    }
    if (TakeAtEitherEnd(text, "-")) {
        return -1.0f;
    }
    TakeAtEitherEnd(text, "+");
    return 1.0f;
}

// Drops commas only before the first point or exponent: "1,234.5" becomes "1234.5", but "1.2,3"
// keeps its comma and is refused. `min` turns a failed search into the full length.
std::string WithoutGroupSeparators(std::string_view number)
{
    const auto wholeLength = std::min(number.find_first_of(".eE"), number.size());
    std::string whole(number.substr(0, wholeLength));
    std::erase(whole, ',');
    return whole.append(number.substr(wholeLength));
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text, so "12abc" gives nothing, as does a value out of
    // range.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // `from_chars` reads a minus but no plus, so the plus is removed here. Without the second test
    // "+-5" would pass as -5.
    if (TakePrefix(text, "+") && text.starts_with('-')) {
        return std::nullopt;
    }
    return ParseWhole<Integer>(text);
}

}

std::optional<bool> Bool(std::string_view text)
{
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    return EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
}

std::optional<int> Int(std::string_view text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> Long(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> Float(std::string_view text)
{
    text = Trim(text);
    const bool hadCurrencySign = TakeAtEitherEnd(text, CurrencySign);
    const float sign = TakeSign(text);
    // The currency sign may stand outside the number's sign or inside it: "¤-5" loses it before
    // the sign is taken, "-¤5" after. The flag keeps a second one from being accepted.
    if (!hadCurrencySign) {
        TakeAtEitherEnd(text, CurrencySign);
    }

    if (text == "Infinity") {
        return sign * std::numeric_limits<float>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // `from_chars` would itself take another minus, "inf" or "nan". Without this test "--5" would
    // come out as 5.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return std::nullopt;
    }
    const auto magnitude = ParseWhole<float>(WithoutGroupSeparators(text));
    return magnitude ? std::optional(sign * *magnitude) : std::nullopt;
}

}
