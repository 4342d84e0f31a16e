/*
 * Turns the engine's clocks into UTC time, countdowns and ticks. Update raises the second tick,
 * then moves the daily reset on if it has passed, then raises the frame tick.
 */
#include "game/models/TimeModel.h"

#include "framework/NumberFormats.h"

namespace Dustreach {

using namespace std::chrono;

namespace {

constexpr float TimeScaleTolerance = 0.0001f;

TimeSpan TimeUntil(DateTime moment)
{
    return std::max(moment - TimeModel::CurrentTimeUtc(), TimeSpan::zero());
}

}

TimeModel::TimeModel()
{
    // Sets the first reset before anyone can subscribe, so listeners must read DailyResetTime for
    // the initial value.
    TryUpdateDailyResetTime();
}

DateTime TimeModel::CurrentTimeUtc()
{
    return DateTime(floor<TimeSpan>(duration<double>(Time::UtcNowPrecise())));
}

DateTime TimeModel::NextResetAfter(DateTime moment)
{
    // Shifting by the reset hour makes days begin at 02:00. From 01:30 this gives 02:00 the same
    // day; from exactly 02:00, the next day.
    return floor<days>(moment - GlobalResetHour) + GlobalResetHour + days(1);
}

float TimeModel::GetSecondsLeft(std::int64_t targetTimeStamp) const
{
    return static_cast<float>(ToUnixTimeStamp(ToDateTime(targetTimeStamp)) - ToUnixTimeStamp(CurrentTimeUtc()));
}

TimeSpan TimeModel::GetTimeUntilReset(int daysToAdd) const
{
    return TimeUntil(_dailyResetTime + days(std::max(daysToAdd, 0)));
}

TimeSpan TimeModel::GetRemainingTime(std::int64_t requiredMinutes, DateTime startTime) const
{
    return TimeUntil(startTime + minutes(requiredMinutes));
}

void TimeModel::SetTimeScale(float timeScale)
{
    if (!IsAlmostEqual(timeScale, Time::Scale(), TimeScaleTolerance)) {
        Time::SetScale(timeScale);
    }
}

void TimeModel::Update()
{
    // A slow frame that goes from second 3 to 6 raises one tick, with 6.
    if (const int now = static_cast<int>(Time::Now()); now > _secondsPassed) {
        _secondsPassed = now;
        SecondsTick.Raise(now);
        TryUpdateDailyResetTime();
    }
    FrameTick.Raise(Time::FrameCount());
}

void TimeModel::TryUpdateDailyResetTime()
{
    const DateTime now = CurrentTimeUtc();
    if (now <= _dailyResetTime) {
        return;
    }
    const DateTime today = floor<days>(now) + GlobalResetHour;
    _dailyResetTime = now > today ? today + days(1) : today;
    DailyResetTimeHasSet.Raise(_dailyResetTime);
}

}
