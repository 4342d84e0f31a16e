#pragma once

#include "game/ui/common/PriceView.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/perks/PerksRowViewModel.h"

namespace Dustreach::UI {

/// The popup over one perk's icon.
class PerkInfoViewModel final : public ViewModel {
public:
    PerkInfoViewModel(IModelsHolder& models, Ref<Perk> perk, RectTransform& icon);

    Event<> Unlocked;

    [[nodiscard]] const Perk& GetPerk() const { return *_perk; }
    [[nodiscard]] const std::string& PerkName() const { return _perk->Name(); }
    [[nodiscard]] const std::string& PerkDescription() const { return _perk->Description(); }
    [[nodiscard]] std::string StatValue() const { return fmt::format("+{:g}%", _perk->StatValueDelta() * 100.0f); }
    [[nodiscard]] const Handle<RectTransform>& ParentPerk() const { return _parentPerk; }
    /// Empty unless this is the perk's turn.
    [[nodiscard]] const Ref<PriceViewModel>& Price() const { return _price; }
    [[nodiscard]] bool IsUnlockStateVisible() const { return static_cast<bool>(_price); }
    /// White while the price is owned, red while it is not.
    [[nodiscard]] const IReactiveProperty<Color>& PriceColor() const { return _priceColor; }

private:
    void RefreshAffordable();
    void TryUnlock();

    IModelsHolder& _models;
    Ref<Perk> _perk;
    Handle<RectTransform> _parentPerk;
    Ref<PriceViewModel> _price;
    bool _isAffordable = false;
    ReactiveProperty<Color> _priceColor;
};

class PerksWindowViewModel final : public ViewModel {
public:
    explicit PerksWindowViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<Ref<PerkInfoViewModel>>& PerkInfo() const { return _perkInfo; }
    [[nodiscard]] int RowCount() const { return static_cast<int>(_perks.PerksByLevel().size()); }
    /// Rows are counted from the top, and levels from the bottom.
    [[nodiscard]] Ref<PerksRowViewModel> CreateRow(int index) const;
    [[nodiscard]] int InitialScrollPosition() const;
    [[nodiscard]] Ref<ResourcesPanelViewModel> CreateResourcesPanel() const;
    void HandleBackButtonClick();

private:
    IModelsHolder& _models;
    PerksModel& _perks;
    ReactiveProperty<Ref<PerkInfoViewModel>> _perkInfo;
};

}
