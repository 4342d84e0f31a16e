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

    [[nodiscard]] const IReactiveProperty<DowngradeTab>& TabId() const { return _tabId; }
    [[nodiscard]] Ref<EquipmentItemViewModel> CreateItem() const;
    /// The piece as it will be, and then the refund; empty when the tab has nothing to undo.
    [[nodiscard]] ItemCellList RefundItems() const;

    void HandleLevelDownTabClick() { _tabId.SetValue(DowngradeTab::LevelDown); }
    void HandleDowngradeTabClick() { _tabId.SetValue(DowngradeTab::Downgrade); }
    void HandleActionButtonClick();
    void HandleCloseButtonClick();

private:
    PieceContext _context;
    EquipmentRefund _refund;
    ReactiveProperty<DowngradeTab> _tabId;
};

}
