/*
 * Declares the stateless lookups that turn a hit's strength into an animation, an effect and a
 * haptic, and an item into a death effect.
 */
#pragma once

#include "engine/platform/Haptics.h"
#include "game/gameplay/effects/VisualEffectType.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/world/destructibles/DestructibleObjectAnimation.h"

/// How a hit, and a material, look and feel.
namespace Dustreach::EnumMapper {

[[nodiscard]] Gameplay::DestructibleObjectAnimation::Type GatheringDamageToDestructibleAnimation(
    GatheringDamage damage);
[[nodiscard]] Gameplay::VisualEffectType GatheringDamageToVisualEffectType(GatheringDamage damage);
[[nodiscard]] HapticPreset GatheringDamageToHapticPreset(GatheringDamage damage);
// Items without an effect of their own get the default one.
[[nodiscard]] Gameplay::VisualEffectType ItemIdToDestructionVFXType(ItemId id);

}
