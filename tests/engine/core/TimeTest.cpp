/*
 * Shifts the wall clock by ordinary, huge and non-finite amounts and checks that it stays within
 * its two ends, both at once and after a further second.
 */
#include "support/EngineTest.h"

#include <limits>

namespace Engine {
namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, TheWallClockStaysBetween1970AndTheEndOf9999HoweverItIsThrown)
{
    constexpr double latest = 253402300799.0;
    // A NaN shift leaves the clock where it is, while infinity and the huge shifts stop at an end.
    const struct {
        double shift;
        double utc;
    } cases[] = {
        {9223372036854775807.0, latest},
        {1e300, latest},
        {std::numeric_limits<double>::infinity(), latest},
        {4611686018427387904.0, latest},
        {-4611686018427387904.0, 0.0},
        {-1e300, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), StartUtc},
        {-3600.0, StartUtc - 3600.0},
    };
    for (const auto& [shift, utc] : cases) {
        // Back to the test's clock, from wherever the last case left it.
        Time::ShiftUtc(-1e300);
        RestartEngine();
        // The shift before has brought the clock down to 0, so this one lands on StartUtc itself.
        Time::ShiftUtc(StartUtc);
        RestartEngine();

        Time::ShiftUtc(shift);
        EXPECT_EQ(Time::UtcNowPrecise(), utc) << shift;
        EXPECT_EQ(Time::UtcNow(), static_cast<std::int64_t>(utc)) << shift;
        // Thrown far past either end, the clock stands there.
        RunSeconds(1.0f);
        EXPECT_EQ(Time::UtcNow(), static_cast<std::int64_t>(utc == 0.0 ? 0.0 : std::min(utc + 1.0, latest))) << shift;
    }
}

}
}
