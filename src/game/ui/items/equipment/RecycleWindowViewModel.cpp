/*
 * Previews what a piece turns into and what comes back when its levels, or its grade, are undone,
 * and carries that out. The selected tab drives both halves: it picks the contents of the preview
 * list and the refund that the action button applies. Action and close leave through the same
 * path, which brings the equipment window back.
 */
#include "game/ui/items/equipment/RecycleWindowViewModel.h"

#include "game/models/UIModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/items/equipment/EquipmentWindow.h"
#include "game/ui/items/equipment/RecycleWindow.h"

namespace Dustreach::UI {

RecycleWindowViewModel::RecycleWindowViewModel(PieceContext context)
    : _context(std::move(context))
    , _refund(_context.piece, _context.settings, _context.inventory)
    , _itemViewModel(
          Make<EquipmentItemViewModel>(_context.piece, _context.inventory, _context.settings, false, nullptr, true))
{
    UpdateRefundItems();
}

void RecycleWindowViewModel::SelectTab(DowngradeTab tab)
{
    if (tab != _tab) {
        // Set first, because CreateRefundItems reads _tab when the list is rebuilt below.
        _tab = tab;
        _tabId.SetValue(tab);
        UpdateRefundItems();
    }
}

void RecycleWindowViewModel::UpdateRefundItems()
{
    // The old cells are set aside and disposed only once the new list is in place, so an update
    // never leaves disposed cells in the property.
    const ItemCellList previous = _refundItems.Value();
    _refundItems.SetValue(CreateRefundItems());
    for (const auto& cell : previous) {
        cell->Dispose();
    }
}

void RecycleWindowViewModel::Dispose()
{
    _itemViewModel->Dispose();
    for (const auto& cell : _refundItems.Value()) {
        cell->Dispose();
    }
    ViewModel::Dispose();
}

ItemCellList RecycleWindowViewModel::CreateRefundItems() const
{
    const IEquipment& piece = *_context.piece;
    const RarityGrade current = piece.GetRarityGrade();
    const bool isDowngrade = _tab == DowngradeTab::Downgrade;
    // A level-down needs level 2 or more: level 1 gives an empty list, level 2 a preview.
    if (isDowngrade ? current.grade == Grade::GradeI : piece.Level() < 2) {
        return {};
    }
    // Rarity stays as it is; a downgrade previews GradeI, while a level-down keeps the current
    // grade.
    const RarityGrade result{current.rarity, isDowngrade ? Grade::GradeI : current.grade};
    ItemCellList cells{Make<ItemPreviewViewModel>(piece.Id(), result, _context.settings, true)};
    for (const auto& [id, amount] :
        isDowngrade ? _refund.GetDowngradeRefund(piece) : _refund.GetLevelDownRefund(piece)) {
        cells.push_back(Make<ItemPreviewViewModel>(id, amount, _context.settings));
    }
    return cells;
}

void RecycleWindowViewModel::HandleActionButtonClick()
{
    if (_tab == DowngradeTab::Downgrade) {
        _refund.Downgrade();
    } else {
        _refund.LevelDown();
    }
    HandleCloseButtonClick();
}

void RecycleWindowViewModel::HandleCloseButtonClick()
{
    _context.ui.HideWindow<RecycleWindow>();
    ShowEquipmentWindow(_context, CardAppearance::AtOnce);
}

}
