#pragma once

#include "game/ui/common/cells/InventoryItemView.h"

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::UI {

/// A cell of the merge window as it stands; every change of the merge makes new ones.
struct MergeGridItemViewModel {
    /// Empty for a cell that is not shown.
    Ref<IInventoryItemViewModel> item;
    std::function<void()> onClick{};
    bool isSelected = false;
    bool isLocked = false;
    bool isEquipped = false;
    bool isMergeable = false;
    /// Only shows what an ingredient slot asks for.
    bool isWanted = false;
};

/// ui/merge/cell: a piece or a material in the grid, in the recipe or in flight.
class MergeGridItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const MergeGridItemViewModel& viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void HandleClick();

    Handle<EquipmentItemView> _itemView;
    Handle<UIButton> _button;
    Handle<SceneObject> _selectedMark;
    Handle<SceneObject> _lockedMark;
    Handle<SceneObject> _equippedMark;
    Handle<SceneObject> _mergeBadge;
    Handle<SceneObject> _overlay;
    Asset<SoundEffect> _selectSound;
    std::function<void()> _onClick;
};

}
