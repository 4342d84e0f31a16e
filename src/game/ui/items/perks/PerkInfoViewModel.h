#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/perks/Perk.h"
#include "game/ui/common/PriceView.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {

/// The popup over one perk's icon: what the perk gives and, on its turn, what it costs.
class PerkInfoViewModel final : public ViewModel {
public:
    PerkInfoViewModel(IModelsHolder& models, Ref<Perk> perk, RectTransform& perkView);

    [[nodiscard]] const std::string& PerkName() const { return _perkName; }
    [[nodiscard]] const std::string& PerkDescription() const { return _perkDescription; }
    [[nodiscard]] const std::string& StatValue() const { return _statValue; }
    /// The price and the glow, while the perk is the next of its tier; gone once it is bought.
    [[nodiscard]] const IReactiveProperty<bool>& IsUnlockStateVisible() const { return _isUnlockStateVisible; }
    /// The icon that was tapped, which the popup stays over.
    [[nodiscard]] const Handle<RectTransform>& ParentPerk() const { return _contentParent; }
    /// Empty unless the perk could be bought when the popup opened.
    [[nodiscard]] const Ref<UI::PriceViewModel>& PriceViewModel() const { return _priceViewModel; }
    /// White while the price is owned, red while it is not.
    [[nodiscard]] const IReactiveProperty<Color>& PriceColor() const { return _priceColor; }
    /// Turns true when a purchase closes the popup.
    [[nodiscard]] const IReactiveProperty<bool>& TriggerClosing() const { return _triggerClosing; }

private:
    void RefreshPriceColor();
    void TryUnlock();

    IModelsHolder& _models;
    Ref<Perk> _perk;
    std::string _perkName;
    std::string _perkDescription;
    std::string _statValue;
    ReactiveProperty<bool> _isUnlockStateVisible;
    Ref<UI::PriceViewModel> _priceViewModel;
    Handle<RectTransform> _contentParent;
    ReactiveProperty<Color> _priceColor;
    ReactiveProperty<bool> _triggerClosing{false};
};

}
