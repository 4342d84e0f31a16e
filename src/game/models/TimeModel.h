#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

/// The wall clock of everything that counts real time, and the ticks on which it is looked at.
class TimeModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr std::chrono::hours GlobalResetHour{2};

    TimeModel();

    /// With the whole seconds of game time reached: at most once a frame, and not while the game is paused.
    Event<int> SecondsTick;
    /// With the frame count.
    Event<int> FrameTick;
    /// The daily reset has passed; this is the moment of the next one.
    Event<DateTime> DailyResetTimeHasSet;

    [[nodiscard]] static DateTime CurrentTimeUtc();
    /// The first reset hour after that moment. On the tick that passes the hour, `DailyResetTime` still names the reset
    /// just passed; this never does.
    [[nodiscard]] static DateTime NextResetAfter(DateTime moment);
    [[nodiscard]] int SecondsPassed() const { return _secondsPassed; }
    [[nodiscard]] DateTime DailyResetTime() const { return _dailyResetTime; }

    /// Until that Unix time; negative once it has passed.
    [[nodiscard]] float GetSecondsLeft(std::int64_t targetTimeStamp) const;
    /// Until the reset that many days after the next one; never negative.
    [[nodiscard]] TimeSpan GetTimeUntilReset(int daysToAdd = 0) const;
    /// Never negative.
    [[nodiscard]] TimeSpan GetRemainingTime(std::int64_t requiredMinutes, DateTime startTime) const;

    void SetTimeScale(float timeScale);
    void Update() override;

private:
    void TryUpdateDailyResetTime();

    int _secondsPassed = 0;
    DateTime _dailyResetTime = DateTime::min();
};

}
