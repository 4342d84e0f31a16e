/*
 * Translates hit strengths and items into animations, effects and haptics by fixed tables, without
 * any state.
 */
#include "game/world/destructibles/EnumMapper.h"

namespace Dustreach::EnumMapper {

using namespace Gameplay;
using enum VisualEffectType;

// The damage value is the index, so the array must keep the order of GatheringDamage; a value past
// the third throws std::out_of_range. HitFailed can't come from here.
DestructibleObjectAnimation::Type GatheringDamageToDestructibleAnimation(GatheringDamage damage)
{
    using enum DestructibleObjectAnimation::Type;
    return std::array{Hit, StrongHit, UltraStrongHit}.at(static_cast<std::size_t>(damage));
}

VisualEffectType GatheringDamageToVisualEffectType(GatheringDamage damage)
{
    return std::array{DestructibleHit, DestructibleStrongHit, DestructibleUltraStrongHit}.at(
        static_cast<std::size_t>(damage));
}

// The strength is ignored: every hit feels the same.
HapticPreset GatheringDamageToHapticPreset(GatheringDamage)
{
    return HapticPreset::Selection;
}

VisualEffectType ItemIdToDestructionVFXType(ItemId id)
{
    switch (id) {
    case ItemId::Wood: return DestructibleDeathWood;
    case ItemId::Aluminum: return DestructibleDeathAluminum;
    case ItemId::Tin: return DestructibleDeathTin;
    case ItemId::Steel: return DestructibleDeathSteel;
    case ItemId::Iron: return DestructibleDeathIron;
    case ItemId::Glass: return DestructibleDeathGlass;
    case ItemId::Cloth: return DestructibleDeathCloth;
    case ItemId::Fiber: return DestructibleDeathFiber;
    case ItemId::Leather: return DestructibleDeathDriedLeather;
    // Also reached by ItemId::Undefined, which the drop-based strategy passes for an object
    // without drops.
    default: return DestructibleDeathDefault;
    }
}

}
