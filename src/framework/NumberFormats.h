#pragma once

#include <cstdint>
#include <string>

namespace Orvo {

/// 999 is "999", 1000 "1K", 1299 "1.2K" and a million "1000K": thousands are cut off, never rounded up.
[[nodiscard]] std::string ToKiloString(std::int64_t number);
/// A fraction from 0 to 1 in whole percents, rounded down: 0.555 is "55%".
[[nodiscard]] std::string ToPercentsString(float value);
/// Rounded to tenths, with no zero after the point nor before it: 2 is "2", 1.25 "1.3", 0.5 ".5" and 0 "".
[[nodiscard]] std::string ToTenthsString(float value);
[[nodiscard]] bool IsAlmostEqual(float value, float valueToCompareWith, float tolerance);

}
