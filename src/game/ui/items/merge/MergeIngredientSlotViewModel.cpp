/*
 * Follows the merger on behalf of one recipe place, picked by index. Each status change makes a
 * new cell view model, either for the ingredient at that index or for a preview of what is
 * required. Only the property concerned is replaced, and the other keeps its old value.
 */
#include "game/ui/items/merge/MergeIngredientSlotViewModel.h"

#include "game/items/equipment/EquipmentMerger.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

MergeIngredientSlotViewModel::MergeIngredientSlotViewModel(Ref<EquipmentMerger> merger, InventoryModel& inventory,
    const SettingsModel& settings, int index, InventoryItemViewModel::ClickAction clickCallback)
    : _merger(std::move(merger))
    , _inventory(inventory)
    , _settings(settings)
    , _index(index)
    , _clickCallback(std::move(clickCallback))
{
    // Filling the slot before subscribing means that a view finds its content as soon as it binds.
    UpdateSlot();
    _merger->MergeStatusChanged.Subscribe(this, &MergeIngredientSlotViewModel::UpdateSlot);
}

void MergeIngredientSlotViewModel::Dispose()
{
    // A view may still show them, so they are not taken away.
    if (const auto& ingredient = _ingredientModel.Value()) {
        ingredient->Dispose();
    }
    if (const auto& preview = _previewModel.Value()) {
        preview->Dispose();
    }
    ViewModel::Dispose();
}

void MergeIngredientSlotViewModel::UpdateSlot()
{
    const Ref<IEquipment>& selected = _merger->SelectedItem();
    const MergeRecipe* recipe = _merger->Recipe();
    // This goes before the models. A view that turns active prefers an ingredient left from
    // earlier, and the new preview set below then draws over it.
    _activeSlot.SetValue(static_cast<bool>(selected));
    // Without a piece or a recipe the models stay as they are, and the view goes by the active
    // flag.
    if (!selected || !recipe) {
        return;
    }
    const auto& ingredients = _merger->Ingredients();
    // Ingredients fill places in order. With one ingredient, index 0 shows it and index 1 (1 < 1
    // is false) shows a preview. `std::ssize` is signed, so it compares cleanly with the int
    // index.
    if (_index < std::ssize(ingredients)) {
        const Ref<IEquipmentMaterial>& ingredient = ingredients[_index];
        if (const Ref<IEquipment> piece = ingredient.As<IEquipment>()) {
            Replace(_ingredientModel,
                Make<EquipmentItemViewModel>(piece, _inventory, _settings, false, _clickCallback, false));
        } else {
            Replace(_ingredientModel,
                Make<InventoryItemViewModel>(ingredient, _inventory, _settings, false, _clickCallback, false));
        }
    } else if (recipe->hasToBeSameItem) {
        // A recipe that wants the same item previews the chosen piece's own id. Otherwise any item
        // of its equipment slot is asked for, so the slot is previewed instead.
        Replace(_previewModel, Make<ItemPreviewViewModel>(selected->Id(), recipe->ingredientRarity, _settings, false));
    } else {
        Replace(_previewModel, Make<ItemPreviewViewModel>(selected->Slot(), recipe->ingredientRarity, _settings));
    }
}

}
