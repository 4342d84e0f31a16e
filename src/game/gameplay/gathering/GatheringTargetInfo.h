/*
 * Carries plain values between search, hit and visualizers: which object was met and where, and
 * one hit's damage.
 */
#pragma once

#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach::Gameplay {

class DestructibleObject;

struct GatheringTargetInfo {
    Handle<DestructibleObject> destructibleObject;
    /// Where the cast met it.
    Vec3 hitPosition;
};

struct GatheringDamageInfo {
    float value = 0.0f;
    GatheringDamage type = GatheringDamage::Regular;
    bool isCrit = false;
};

}
