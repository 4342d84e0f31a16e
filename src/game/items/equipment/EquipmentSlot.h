/*
 * Names the slots equipment is worn in and tells outfit from weapons.
 */
#pragma once

#include "engine/core/Enum.h"

#include <array>

namespace Dustreach {

ENGINE_ENUM(EquipmentSlot, Unset, Hat, Top, Bottom, Boots, Gun, SpecialWeapon);

namespace EquipmentSlotHelper {

/* A new slot counts as outfit unless excluded here; keep `GetOutfitSlots` in step. */
[[nodiscard]] constexpr bool IsOutfitSlot(EquipmentSlot slot)
{
    return slot != EquipmentSlot::Unset && slot != EquipmentSlot::Gun && slot != EquipmentSlot::SpecialWeapon;
}

[[nodiscard]] constexpr std::array<EquipmentSlot, 4> GetOutfitSlots()
{
    return {EquipmentSlot::Hat, EquipmentSlot::Top, EquipmentSlot::Bottom, EquipmentSlot::Boots};
}

}

}
