/*
 * Picks the pieces for the auto-merge animation and opens the result window after it. The history
 * is shuffled and its first few entries become preview cells, while the results wait until
 * HandleShowResults passes them to the window's own view model.
 */
#include "game/ui/items/merge/AutoMergeAnimationViewModel.h"

#include "framework/ListExtensions.h"
#include "game/models/UIModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/items/merge/AutoMergeResultWindow.h"

namespace Dustreach::UI {

AutoMergeAnimationViewModel::AutoMergeAnimationViewModel(std::vector<ItemPreviewPair> history, EquipmentList results,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui)
    : _settings(settings)
    , _inventory(inventory)
    , _ui(ui)
    , _results(std::move(results))
{
    Shuffle(history);
    // Of 12 entries 5 are shown, of 3 all 3, of none none. The min also keeps first() within the
    // span, which it requires.
    for (const auto& [id, rarityGrade] : std::span(history).first(std::min(history.size(), MaxAnimationItems))) {
        _itemsUsedInMerge.push_back(Make<ItemPreviewViewModel>(id, rarityGrade, _settings, false));
    }
}

void AutoMergeAnimationViewModel::HandleShowResults()
{
    _ui.ShowWindow<AutoMergeResultWindow>(this, ShowInHierarchyStrategy::OnTop, [this](AutoMergeResultWindow& window) {
        window.Init(Make<AutoMergeResultWindowViewModel>(_results, _inventory, _settings, _ui));
    });
}

void AutoMergeAnimationViewModel::Dispose()
{
    for (const Ref<IInventoryItemViewModel>& item : _itemsUsedInMerge) {
        item->Dispose();
    }
    ViewModel::Dispose();
}

}
