#pragma once

#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class SettingsModel;
}

namespace Dustreach::UI {

/// A cell for something that the player doesn't hold, or not yet. It follows nothing and takes no click.
class ItemPreviewViewModel final : public IInventoryItemViewModel, public IEquipmentItemViewModel {
public:
    /// An amount of an item; a negative one is not shown.
    ItemPreviewViewModel(ItemId id, int count, const SettingsModel& settings, Asset<Sprite> overrideIcon = nullptr);
    /// One piece of equipment, and several.
    ItemPreviewViewModel(ItemId id, RarityGrade rarityGrade, const SettingsModel& settings, bool showLevel);
    ItemPreviewViewModel(ItemId id, RarityGrade rarityGrade, const SettingsModel& settings, int count, bool showLevel);
    /// Any piece for that slot.
    ItemPreviewViewModel(EquipmentSlot slot, RarityGrade rarityGrade, const SettingsModel& settings);
    /// An amount of some items of a category.
    ItemPreviewViewModel(ItemCategory category, int count, const SettingsModel& settings, Rarity rarity);

    void UpdateAmount(int newAmount);

private:
    void ShowAsEquipment(const ItemBackgroundSettings& pictures, EquipmentSlot slot, RarityGrade rarityGrade);
};

}
