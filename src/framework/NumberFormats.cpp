/*
 * Formats numbers as short display texts and compares floats within a tolerance.
 */
#include "framework/NumberFormats.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Orvo {

std::string ToKiloString(std::int64_t number)
{
    // Negative numbers also leave here, written out in full.
    if (number < 1000) {
        return fmt::to_string(number);
    }
    const auto thousands = number / 1000;
    // For 1299, 1299 / 100 is 12 and 12 % 10 is 2, giving "1.2K".
    const auto tenths = number / 100 % 10;
    return tenths == 0 ? fmt::format("{}K", thousands) : fmt::format("{}.{}K", thousands, tenths);
}

std::string ToPercentsString(float value)
{
    return fmt::format("{}%", static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 100.0f));
}

std::string ToTenthsString(float value)
{
    const auto tenths = static_cast<std::int64_t>(std::round(static_cast<double>(value) * 10.0));
    const std::int64_t whole = std::abs(tenths) / 10;
    const std::int64_t fraction = std::abs(tenths) % 10;
    // The sign comes from the rounded tenths, so -0.04 gives the empty text and not a lone minus;
    // -0.5 gives "-.5".
    std::string text = tenths < 0 ? "-" : "";
    if (whole > 0) {
        text += fmt::to_string(whole);
    }
    if (fraction > 0) {
        text += fmt::format(".{}", fraction);
    }
    return text;
}

bool IsAlmostEqual(float value, float valueToCompareWith, float tolerance)
{
    return std::abs(value - valueToCompareWith) <= tolerance;
}

}
