#pragma once

#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"

namespace Dustreach {
class EquipmentMerger;
}

namespace Dustreach::UI {

/// One place of the chosen piece's recipe: the ingredient put there, or what it asks for.
class MergeIngredientSlotViewModel final : public ViewModel {
public:
    MergeIngredientSlotViewModel(Ref<EquipmentMerger> merger, InventoryModel& inventory, const SettingsModel& settings,
        int index, InventoryItemViewModel::ClickAction clickCallback);

    /// Stays when the slot empties; the view shows whichever of the two changed last.
    [[nodiscard]] const IReactiveProperty<Ref<IInventoryItemViewModel>>& IngredientModel() const
    {
        return _ingredientModel;
    }
    /// Empty for a slot of no recipe.
    [[nodiscard]] const IReactiveProperty<Ref<ItemPreviewViewModel>>& PreviewModel() const { return _previewModel; }
    /// A piece is chosen, so the slot belongs to its recipe.
    [[nodiscard]] const IReactiveProperty<bool>& ActiveSlot() const { return _activeSlot; }

    /// Also lets go of the cells it made.
    void Dispose() override;

private:
    void UpdateSlot();

    Ref<EquipmentMerger> _merger;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    int _index;
    InventoryItemViewModel::ClickAction _clickCallback;
    ReactiveProperty<Ref<IInventoryItemViewModel>> _ingredientModel;
    ReactiveProperty<Ref<ItemPreviewViewModel>> _previewModel;
    ReactiveProperty<bool> _activeSlot;
};

}
