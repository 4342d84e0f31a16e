#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/shop/packs/CPBoostersSettings.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class IDynamicResourcesFlightDestination;
class IModelsHolder;
class StoreModel;
class TimeModel;
}

namespace Dustreach::UI {

/// One combat-power pack: what it holds, what it costs, and whether it is still for sale in this period.
class CPBoosterViewModel final : public ViewModel {
public:
    /// Null, with an error in the log, for a product that is not a power pack or has no remote settings.
    [[nodiscard]] static Ref<CPBoosterViewModel> Create(IModelsHolder& models, const CPBoosterSettings& booster);

    CPBoosterViewModel(IModelsHolder& models, const CPBoosterSettings& booster, ItemAmounts content);

    [[nodiscard]] const std::string& PackName() const { return _booster.name; }
    [[nodiscard]] const std::string& PriceText() const { return _priceText; }
    [[nodiscard]] Asset<Sprite> BackgroundSprite() const { return _booster.background.Get(); }
    [[nodiscard]] Asset<Sprite> MainImageSprite() const { return _booster.icon.Get(); }
    [[nodiscard]] Color HeaderBackgroundColor() const { return _booster.backgroundDecorationColor; }
    /// Drafts in one cell, second.
    [[nodiscard]] const std::vector<Ref<IInventoryItemViewModel>>& ItemsViewModels() const { return _items; }
    [[nodiscard]] const IReactiveProperty<bool>& CanBeBought() const { return _canBeBought; }
    [[nodiscard]] StoreProductName Product() const { return _booster.resourcePackProductName; }

    void HandleBuyButtonClick(Handle<IDynamicResourcesFlightDestination> slidingDestination);
    void Dispose() override;

private:
    void ShowGranted();

    IModelsHolder& _models;
    StoreModel& _store;
    TimeModel& _time;
    const CPBoosterSettings& _booster;
    std::string _priceText;
    std::vector<Ref<IInventoryItemViewModel>> _items;
    ReactiveProperty<bool> _canBeBought;
    Handle<IDynamicResourcesFlightDestination> _slidingDestination;
};

/// The shop's pager of combat-power packs, opening on the first still for sale.
class CPBoostersViewModel final : public ViewModel {
public:
    CPBoostersViewModel(IModelsHolder& models, bool isUnlocked);

    [[nodiscard]] const std::vector<Ref<CPBoosterViewModel>>& BoostersViewModels() const { return _boosters; }
    [[nodiscard]] int InitialBoosterIndex() const { return _initialBoosterIndex; }
    void Dispose() override;

private:
    std::vector<Ref<CPBoosterViewModel>> _boosters;
    int _initialBoosterIndex = 0;
};

}
