/*
 * Formats a duration for display. Both formatters split it into days, hours, minutes and seconds,
 * then let the largest unit above zero choose the layout.
 */
#include "framework/TimeSpanExtensions.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

struct Components {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// 93784 seconds make 1563 whole minutes and 26 whole hours, so the result is 1 day, 2 hours, 3
// minutes and 4 seconds. The cast cuts fractions toward zero.
Components Split(std::chrono::duration<double> span)
{
    const auto seconds = static_cast<std::int64_t>(span.count());
    const auto minutes = seconds / 60;
    const auto hours = minutes / 60;
    return {hours / 24, hours % 24, minutes % 60, seconds % 60};
}

}

std::string ToTimeString(std::chrono::duration<double> span)
{
    const auto [days, hours, minutes, seconds] = Split(span);
    if (days > 0) {
        return fmt::format("{}d {}h {}m", days, hours, minutes);
    }
    if (hours > 0) {
        return fmt::format("{}h {}m {}s", hours, minutes, seconds);
    }
    if (minutes > 0) {
        return fmt::format("{}m {}s", minutes, seconds);
    }
    return fmt::format("{}s", std::abs(seconds));
}

std::string ToTimeStringShortened(std::chrono::duration<double> span)
{
    const auto [days, hours, minutes, seconds] = Split(span);
    if (days > 0) {
        return fmt::format("{}d {:02}h", days, hours);
    }
    if (hours > 0) {
        return fmt::format("{:02}h {:02}m", hours, minutes);
    }
    // Minutes stay even at zero, so four seconds show as "00m 04s".
    return fmt::format("{:02}m {:02}s", minutes, seconds);
}

}
