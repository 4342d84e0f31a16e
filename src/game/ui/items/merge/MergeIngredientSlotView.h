#pragma once

#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/merge/MergeIngredientSlotViewModel.h"

namespace Dustreach::UI {

/// ui/merge/slot: a place of the recipe, which shows its ingredient or, darkened, what it asks for.
class MergeIngredientSlotView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `checkIngredient` shows the ingredient that the slot holds now; `ignoreOverlay` never darkens it. A slot that
    /// is not interactable passes no tap on.
    void Init(Ref<MergeIngredientSlotViewModel> viewModel, IReactivePropertyObserver& observer, bool checkIngredient,
        bool ignoreOverlay, bool isInteractable = true);

private:
    void ShowIngredient(const Ref<IInventoryItemViewModel>& ingredient);
    void ShowState(bool isActive);
    void ShowPreview(const Ref<ItemPreviewViewModel>& preview);
    void SetOverlay(bool isOn);

    Handle<EquipmentItemView> _equipmentItemView;
    Handle<InventoryItemView> _inventoryItemView;
    Handle<EquipmentItemView> _previewItemView;
    Handle<SceneObject> _overlay;
    Handle<SceneObject> _slotFrame;
    IReactivePropertyObserver* _observer = nullptr;
    bool _ignoreOverlay = false;
    bool _isInteractable = true;
    Ref<MergeIngredientSlotViewModel> _viewModel;
};

}
