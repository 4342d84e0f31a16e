#pragma once

#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/perks/PerkInfoViewModel.h"
#include "game/ui/items/perks/PerksRowViewModel.h"

namespace Dustreach::UI {

/// The whole tree, built at once: a row for every level, indexed by level.
class PerksWindowViewModel final : public ViewModel {
public:
    explicit PerksWindowViewModel(IModelsHolder& models);

    /// The open popup, or null.
    [[nodiscard]] const IReactiveProperty<Ref<UI::PerkInfoViewModel>>& PerkInfoViewModel() const
    {
        return _perkInfoViewModel;
    }
    [[nodiscard]] const std::vector<Ref<PerksRowViewModel>>& RowsViewModels() const { return _rowsViewModels; }
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& ResourcePanelViewModel() const
    {
        return _resourcesPanelViewModel;
    }
    /// Counted from the top row: the row of the last unlocked primary perk, or the foot of the tree.
    [[nodiscard]] int InitialScrollPosition() const { return _initialScrollPosition; }
    void HandleBackButtonClick();
    void Dispose() override;

private:
    IModelsHolder& _models;
    PerksModel& _perksModel;
    Ref<ResourcesPanelViewModel> _resourcesPanelViewModel;
    int _initialScrollPosition = 0;
    std::vector<Ref<PerksRowViewModel>> _rowsViewModels;
    ReactiveProperty<Ref<UI::PerkInfoViewModel>> _perkInfoViewModel;
};

}
