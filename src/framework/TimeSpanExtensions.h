#pragma once

#include <chrono>
#include <string>

/// The two ways windows show a remaining time. Both take any `std::chrono` duration, and drop parts of a second.
namespace Orvo {

/// "1d 2h 3m", "2h 3m 4s", "3m 4s" or "4s".
[[nodiscard]] std::string ToTimeString(std::chrono::duration<double> span);
/// "1d 02h", "02h 03m" or "03m 04s".
[[nodiscard]] std::string ToTimeStringShortened(std::chrono::duration<double> span);

}
