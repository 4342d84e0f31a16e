/*
 * Holds the widgets of the recycle screen and the view model that arrives through Init, with
 * ShowTab and ShowRefund taking the same value types that the view model publishes as TabId and
 * RefundItems.
 */
#pragma once

#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/equipment/RecycleWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UI {
class UITogglesGroup;
}

namespace Dustreach::UI {

/// Lists what scrapping a piece gives back. Every way out leads to the piece's card.
class RecycleWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<RecycleWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void ShowTab(DowngradeTab tab);
    // An empty list is normal input: the view model publishes one for a level 1 piece on the level
    // tab.
    void ShowRefund(const ItemCellList& items);

    Handle<UIButton> _backgroundButton;
    Handle<UIButton> _closeButton;
    Handle<UIButton> _levelDownToggle;
    Handle<UIButton> _downgradeToggle;
    Handle<UIButton> _actionButton;
    Handle<Text> _actionText;
    Handle<Text> _explanationText;
    Handle<Text> _notAvailableText;
    Handle<UITogglesGroup> _tabs;
    Handle<EquipmentItemView> _itemView;
    Handle<SceneObject> _refundContainer;
    Asset<Template> _refundPrototype;

    ViewList<EquipmentItemView> _refundCells;
    Ref<RecycleWindowViewModel> _viewModel;
};

}
