/*
 * Builds a piece from its settings and its own state, and sorts the slots into attack and life.
 */
#include "game/items/equipment/Equipment.h"

namespace Dustreach {

// A piece is never a stack: its amount and total are 1, and several of one id are several objects.
Equipment::Equipment(const EquipmentSettings& settings, EquipmentState state)
    : Item(settings, {.amount = 1, .totalReceived = 1, .isNew = state.isNew})
    , _guid(std::move(state.guid))
    , _rarityGrade(state.rarityGrade)
    , _level(state.level)
{
}

bool Equipment::IsAtkEquipment() const
{
    const EquipmentSlot slot = Slot();
    return slot == EquipmentSlot::Hat || slot == EquipmentSlot::Gun || slot == EquipmentSlot::SpecialWeapon;
}

std::string Equipment::ToString() const
{
    return fmt::format(
        "{} {} {} {} {} {}", Id(), _rarityGrade.rarity, _rarityGrade.grade, _level, _guid, IsNew() ? "True" : "False");
}

}
