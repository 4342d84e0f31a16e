/*
 * Pairs three strengths of impact with haptic presets and describes them to the engine as fields.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/platform/Haptics.h"

namespace Orvo {

/// Which preset stands for each strength of impact.
struct HapticsDb {
    Engine::HapticPreset lightImpact = Engine::HapticPreset::LightImpact;
    Engine::HapticPreset mediumImpact = Engine::HapticPreset::MediumImpact;
    Engine::HapticPreset heavyImpact = Engine::HapticPreset::HeavyImpact;

    // Each field is described as optional, with the initialiser above as its starting value.
    void Describe(Engine::Fields& fields)
    {
        fields.Optional("lightImpact", lightImpact);
        fields.Optional("mediumImpact", mediumImpact);
        fields.Optional("heavyImpact", heavyImpact);
    }
};

}
