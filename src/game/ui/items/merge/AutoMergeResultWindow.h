/*
 * Pairs a window of merged pieces with the view model that holds its cells and closes it. Init has
 * to come before the first click on an exit button, because the click goes through the view model
 * that Init sets.
 */
#pragma once

#include "game/items/equipment/Equipment.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

class AutoMergeResultWindowViewModel final : public ViewModel {
public:
    /// Has the stats and the lists catch up with the auto-merge.
    AutoMergeResultWindowViewModel(
        const EquipmentList& results, InventoryModel& inventory, const SettingsModel& settings, UIModel& ui);

    [[nodiscard]] const ItemCellList& Items() const { return _items; }
    void HandleExitButtonClick();

private:
    // Kept for hiding the window; inventory and settings are only needed while the cells are
    // built.
    UIModel& _ui;
    ItemCellList _items;
};

/// The pieces that came out of an auto-merge.
class AutoMergeResultWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<AutoMergeResultWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<SceneObject> _grid;
    Asset<Template> _cellPrototype;
    std::vector<Handle<UIButton>> _exitButtons;
    ViewList<EquipmentItemView> _cells;
    Ref<AutoMergeResultWindowViewModel> _viewModel;
};

}
