/*
 * Builds and owns the view models behind the perk tree window: the resources panel, one row per
 * level, and the popup of the last tapped perk. The rows last as long as this object, whichever of
 * them are on screen, while the popup's is replaced at each PerkClicked. Dispose ends them all.
 */
#include "game/ui/items/perks/PerksWindowViewModel.h"

#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/perks/PerksWindow.h"

namespace Dustreach::UI {

PerksWindowViewModel::PerksWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _perksModel(models.Get<PerksModel>())
{
    const auto& perksByLevel = _perksModel.PerksByLevel();
    const int levels = static_cast<int>(perksByLevel.size());
    // Without levels the upper bound would be -1, and std::clamp needs a lower bound no greater
    // than the upper.
    if (levels > 0) {
        // A list index, counted from the top: with 10 levels and level 3 reached it is 6, the cell
        // where RedrawRow puts level 3.
        _initialScrollPosition =
            std::clamp(levels - 1 - _perksModel.GetLastUnlockedPerkLevel(PerkTierType::Primary), 0, levels - 1);
    }
    _resourcesPanelViewModel = Make<ResourcesPanelViewModel>(models,
        ResourcesPanelOptions{.categories = {ItemCategory::Currency},
            .hideIfZeroAmountItems = false,
            .forceShowStatic = true,
            .itemsToExclude = {ItemId::SkipTimeTicket}});
    _rowsViewModels.reserve(perksByLevel.size());
    for (int level = 0; level < levels; ++level) {
        _rowsViewModels.push_back(Make<PerksRowViewModel>(_perksModel, level, perksByLevel[level]));
    }
    _perksModel.PerkClicked.Subscribe(this, [this](const Ref<Perk>& perk, RectTransform& perkView) {
        // The old popup's view model is still subscribed to the inventory, so it is ended before
        // being replaced.
        if (const Ref<UI::PerkInfoViewModel>& open = _perkInfoViewModel.Value()) {
            open->Dispose();
        }
        _perkInfoViewModel.SetValue(Make<UI::PerkInfoViewModel>(_models, perk, perkView));
    });
}

void PerksWindowViewModel::HandleBackButtonClick()
{
    _models.Get<UIModel>().HideWindow<PerksWindow>();
    _models.Get<UIFacadeModel>().ShowInventoryWindow();
}

void PerksWindowViewModel::Dispose()
{
    _resourcesPanelViewModel->Dispose();
    ViewModel::Dispose();
    for (const Ref<PerksRowViewModel>& row : _rowsViewModels) {
        row->Dispose();
    }
    if (const Ref<UI::PerkInfoViewModel>& open = _perkInfoViewModel.Value()) {
        open->Dispose();
    }
}

}
