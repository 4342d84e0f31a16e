#pragma once

#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/merge/MergeAnimationViewModel.h"

namespace Engine {
class CanvasGroup;
}

namespace Dustreach::UI {

class ValueIncreaseView;

/// The merged piece, its name, and its maximum level and stat before and after.
class MergeResultView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<MergeResultViewModel> viewModel, IReactivePropertyObserver& observer);

    /// Where the animation lands the piece.
    [[nodiscard]] EquipmentItemView& ResultCell() const { return *_resultCell; }
    [[nodiscard]] CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }

private:
    Handle<EquipmentItemView> _resultCell;
    Handle<CanvasGroup> _canvasGroup;
    Handle<ValueIncreaseView> _levelRow;
    Handle<ValueIncreaseView> _statRow;
    Handle<Text> _itemName;
    Ref<MergeResultViewModel> _viewModel;
};

}
