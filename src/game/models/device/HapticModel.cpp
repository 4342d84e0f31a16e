/*
 * Plays vibrations, passes the player's switch on to the platform, and limits how often quick
 * repeats are played.
 */
#include "game/models/device/HapticModel.h"

#include "game/gameplay/SessionClock.h"

namespace Dustreach {

namespace {

constexpr float TimeBetweenFrequentHaptic = 0.15f;

}

void HapticModel::ToggleHaptic()
{
    _data.isHapticEnabled = !_data.isHapticEnabled;
    UpdateHaptics();
}

void HapticModel::Play(HapticPreset preset)
{
    Haptics::Play(preset);
}

void HapticModel::PlayWithCooldown(HapticPreset preset)
{
    // A play at 2.0 moves the limit to 2.15. Skipped calls leave it there, so a steady stream
    // still plays at intervals.
    if (const float now = SessionClock::Now(); now > _nextAvailableSliderHapticTime) {
        _nextAvailableSliderHapticTime = now + TimeBetweenFrequentHaptic;
        Play(preset);
    }
}

void HapticModel::UpdateHaptics() const
{
    Haptics::SetEnabled(_data.isHapticEnabled);
}

}
