#pragma once

#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/merge/MergeGridItemViewModel.h"

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::UI {

/// ui/merge/cell: a piece or a material of the merge grid, with its marks.
class MergeGridItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<MergeGridItemViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView* scrollRect);

private:
    void OnCreate() override;
    void HandleClick();
    void ShowLocked(bool isLocked);
    void ShowSelected(bool isSelected);
    void ShowEquipped(bool isEquipped);
    void ShowOverlay();

    Handle<EquipmentItemView> _equipmentItemView;
    Handle<InventoryItemView> _inventoryItemView;
    Handle<UIButton> _button;
    Handle<SceneObject> _selectedMark;
    Handle<SceneObject> _lockedMark;
    Handle<SceneObject> _equippedMark;
    Handle<SceneObject> _mergeBadge;
    Handle<SceneObject> _overlay;
    Asset<SoundEffect> _selectSound;
    // What the cell shows now; a pooled view compares a new cell with the last one.
    bool _isSelected = false;
    bool _isEquipped = false;
    bool _isLocked = false;
    Ref<MergeGridItemViewModel> _viewModel;
};

}
