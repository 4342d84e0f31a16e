#pragma once

#include "game/ui/common/cells/IInventoryItemViewModel.h"
#include "game/ui/items/merge/AutoMerge.h"

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

/// What an auto-merge shows: a few of the pieces that it took, as they were, and then what came out.
class AutoMergeAnimationViewModel final : public ViewModel {
public:
    static constexpr std::size_t MaxAnimationItems = 5;

    AutoMergeAnimationViewModel(std::vector<ItemPreviewPair> history, EquipmentList results,
        const SettingsModel& settings, InventoryModel& inventory, UIModel& ui);

    /// Drawn at random from the pieces that the merges took.
    [[nodiscard]] const ItemCellList& ItemsUsedInMerge() const { return _itemsUsedInMerge; }
    /// Opens the window of the pieces that came out.
    void HandleShowResults();

    void Dispose() override;

private:
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    UIModel& _ui;
    EquipmentList _results;
    ItemCellList _itemsUsedInMerge;
};

}
