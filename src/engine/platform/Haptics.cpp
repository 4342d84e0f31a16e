/*
 * Turns a preset into a rumble on the connected controllers and tells listeners about it. Play
 * does nothing while vibration is disabled. The motors run only when the player has a window, but
 * the Played event is raised either way, so a run without a window can still observe what was
 * played.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/GlContext.h"

#include <SDL.h>

namespace Engine::Haptics {

namespace {

// Motor strengths run from 0 to 1, as shares of full power.
struct Rumble {
    float lowMotor;
    float highMotor;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection: return {0.0f, 0.3f, 30};
    case HapticPreset::Success: return {0.3f, 0.7f, 180};
    case HapticPreset::Warning: return {0.6f, 0.4f, 220};
    case HapticPreset::Failure: return {0.9f, 0.5f, 320};
    case HapticPreset::LightImpact: return {0.15f, 0.3f, 50};
    case HapticPreset::MediumImpact: return {0.5f, 0.5f, 80};
    case HapticPreset::HeavyImpact: return {1.0f, 0.7f, 140};
    case HapticPreset::RigidImpact: return {0.2f, 1.0f, 40};
    case HapticPreset::SoftImpact: return {0.4f, 0.0f, 140};
    }
    // Reached only by a value outside the enumeration, which gives a rumble of no strength and no
    // length.
    return {};
}

/// The controllers, which are looked for only once there is something to play.
class Motors {
public:
    Motors() { SDL_InitSubSystem(SDL_INIT_JOYSTICK); }
    Motors(const Motors&) = delete;
    ~Motors() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void Run(Rumble rumble)
    {
        // SDL takes strengths as 16-bit numbers: 0.5 becomes 32767.5, cut to 32767.
        constexpr float FullPower = 0xFFFF;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            // A controller opened by an earlier call is found by its instance id and used again.
            // Opening it anew each time would raise SDL's count of its users with every rumble.
            SDL_Joystick* open = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
            if (SDL_Joystick* controller = open ? open : SDL_JoystickOpen(index)) {
                SDL_JoystickRumble(controller, static_cast<Uint16>(rumble.lowMotor * FullPower),
                    static_cast<Uint16>(rumble.highMotor * FullPower), rumble.milliseconds);
            }
        }
    }
};

struct State {
    bool isEnabled = true;
    Event<HapticPreset> played;
};

}

bool IsEnabled()
{
    return PerRun<State>::Get().isEnabled;
}

void SetEnabled(bool isEnabled)
{
    PerRun<State>::Get().isEnabled = isEnabled;
}

void Play(HapticPreset preset)
{
    if (!IsEnabled()) {
        return;
    }
    if (GlContext::HasWindow()) {
        PerRun<Motors>::Get().Run(RumbleOf(preset));
    }
    Played().Raise(preset);
}

Event<HapticPreset>& Played()
{
    return PerRun<State>::Get().played;
}

}
