/*
 * Holds what VisualEffectsModel needs to play each type of effect, read from fields of which all
 * but the name may be left out.
 */
#pragma once

#include "game/gameplay/effects/VisualEffectType.h"

namespace Dustreach {

struct VisualEffectSettings {
    /// The name of a template in the scene's pool of effects.
    std::string name;
    // In seconds on the session clock, counted from the end of the delay.
    float lifeTime = 1.0f;
    float delay = 0.0f;
    Vec3 offset;
    // Added to the far end of a projectile's line; other effects ignore it.
    Vec3 secondaryOffset;
    int prewarmCount = 5;

    void Describe(Fields& fields)
    {
        fields.Add("name", name);
        fields.Optional("lifeTime", lifeTime).AtLeast(0.0f);
        fields.Optional("delay", delay).AtLeast(0.0f);
        fields.Optional("offset", offset);
        fields.Optional("secondaryOffset", secondaryOffset);
        fields.Optional("prewarmCount", prewarmCount).AtLeast(0);
    }
};

struct VisualEffectsSettings {
    std::map<Gameplay::VisualEffectType, VisualEffectSettings> effects;

    void Describe(Fields& fields) { fields.Add("effects", effects); }
};

}
