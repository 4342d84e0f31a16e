/*
 * Fills the slot and grade parts of an equipment cell from its slot, rarity and grade.
 */
#include "game/ui/common/cells/IInventoryItemViewModel.h"

#include "game/items/catalogue/ItemBackgroundSettings.h"

namespace Dustreach::UI {

void IEquipmentItemViewModel::ShowSlotAndGrade(
    const ItemBackgroundSettings& pictures, EquipmentSlot slot, RarityGrade rarityGrade)
{
    _slotIcon.SetValue(pictures.GetSlotSprite(slot));
    _slotBackground.SetValue(pictures.GetSlotRarityBgSprite(rarityGrade.rarity));
    _slotAvailable.SetValue(true);
    _gradeBackground.SetValue(pictures.GetGradeRarityBgSprite(rarityGrade.rarity));
    // Shown counting from one: an enum value of 2 reads "3". The lowest grade gets its text too,
    // but its badge stays hidden.
    _gradeLevel.SetValue(fmt::to_string(static_cast<int>(rarityGrade.grade) + 1));
    _gradeAvailable.SetValue(rarityGrade.grade > Grade::GradeI);
}

}
