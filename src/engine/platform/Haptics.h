#pragma once

#include "engine/Engine.h"

namespace Engine {

ENGINE_ENUM(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
    SoftImpact);

/// Vibration: a controller rumbles when there is one, and otherwise nothing happens.
namespace Haptics {

[[nodiscard]] bool IsEnabled();
void SetEnabled(bool isEnabled);
/// Silent while vibration is switched off.
void Play(HapticPreset preset);
/// Raised for every vibration that is really played.
[[nodiscard]] Event<HapticPreset>& Played();

}

}
