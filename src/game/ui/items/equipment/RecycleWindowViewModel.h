#pragma once

#include "game/items/equipment/EquipmentRefund.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/items/equipment/PieceContext.h"

namespace Dustreach::UI {

enum class DowngradeTab { LevelDown, Downgrade };

/// Gives back what was put into a piece: its levels, or its grades too.
class RecycleWindowViewModel final : public ViewModel {
public:
    explicit RecycleWindowViewModel(PieceContext context);

    [[nodiscard]] const Ref<EquipmentItemViewModel>& ItemViewModel() const { return _itemViewModel; }
    /// The piece as it will be, and then the refund; empty when the tab has nothing to undo.
    [[nodiscard]] const IReactiveProperty<ItemCellList>& RefundItems() const { return _refundItems; }
    [[nodiscard]] const IReactiveProperty<DowngradeTab>& TabId() const { return _tabId; }

    void HandleActionButtonClick();
    void HandleCloseButtonClick();
    void HandleLevelDownTabClick() { SelectTab(DowngradeTab::LevelDown); }
    void HandleDowngradeTabClick() { SelectTab(DowngradeTab::Downgrade); }
    /// Lets go of the piece's cell and of the refund's too.
    void Dispose() override;

private:
    void SelectTab(DowngradeTab tab);
    void UpdateRefundItems();
    [[nodiscard]] ItemCellList CreateRefundItems() const;

    PieceContext _context;
    EquipmentRefund _refund;
    DowngradeTab _tab = DowngradeTab::LevelDown;
    ReactiveProperty<DowngradeTab> _tabId{DowngradeTab::LevelDown};
    ReactiveProperty<ItemCellList> _refundItems;
    Ref<EquipmentItemViewModel> _itemViewModel;
};

}
