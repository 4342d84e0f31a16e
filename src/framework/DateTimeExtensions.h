#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Orvo {

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC. The default one is the start of 1970.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// Whole Unix seconds, cut toward zero.
[[nodiscard]] constexpr std::int64_t ToUnixTimeStamp(DateTime dateTime)
{
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

/// Stays within the years 1 to 9999, so that a damaged save can't overflow the arithmetic that follows.
[[nodiscard]] constexpr DateTime ToDateTime(std::int64_t unixTimeStamp)
{
    constexpr std::int64_t earliest = -62'135'596'800;
    constexpr std::int64_t latest = 253'402'300'799;
    return DateTime(std::chrono::seconds(std::clamp(unixTimeStamp, earliest, latest)));
}

}
