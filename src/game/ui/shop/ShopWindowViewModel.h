/*
 * Declares what the shop window binds to. Sections filled once per opening are plain lists, while
 * those that can change during it are reactive properties to subscribe to. The constructor does
 * the first filling, the private methods refresh the reactive part on model events, and Dispose
 * ends the listening.
 */
#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/shop/boosters/CPBoostersViewModel.h"
#include "game/ui/shop/cards/ShopItemViewModel.h"
#include "game/ui/shop/chests/ShopChestViewModel.h"
#include "game/ui/shop/offers/SpecialOfferViewModel.h"

namespace Dustreach {
class IModelsHolder;
class StoreModel;
class TimeModel;
}

namespace Dustreach::UI {

/// The whole shop, made fresh at each opening. A section shows once the story has reached its task, and stays as it
/// was found until the next opening.
class ShopWindowViewModel final : public ViewModel {
public:
    using Cards = std::vector<Ref<ShopItemViewModel>>;

    explicit ShopWindowViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<bool>& AllFirstTimePurchaseConsumed() const
    {
        return _allFirstTimePurchaseConsumed;
    }
    // An empty card list does not tell a locked section from one without products; this is set to
    // true only for the latter.
    [[nodiscard]] const IReactiveProperty<bool>& ShowNoGemProduct() const { return _showNoGemProduct; }
    [[nodiscard]] const IReactiveProperty<bool>& ShowNoTicketProduct() const { return _showNoTicketProduct; }
    [[nodiscard]] const IReactiveProperty<std::string>& RemainingTimeForDailyDealReset() const
    {
        return _remainingTimeForDailyDealReset;
    }
    [[nodiscard]] const IReactiveProperty<std::string>& RemainingTimeForCPBoostersReset() const
    {
        return _remainingTimeForCPBoostersReset;
    }
    /// Made again when the deals renew.
    [[nodiscard]] const IReactiveProperty<Cards>& AllDailyDealViewModels() const { return _dailyDeals; }
    /// Made again when an offer's product has been bought.
    [[nodiscard]] const IReactiveProperty<std::vector<Ref<SpecialOfferViewModel>>>& AllSpecialOfferViewModels() const
    {
        return _specialOffers;
    }
    // Made even when its section is locked, and then holds no packs.
    [[nodiscard]] const Ref<CPBoostersViewModel>& CPBoosters() const { return _cpBoosters; }
    [[nodiscard]] const Cards& AllGemViewModels() const { return _gems; }
    [[nodiscard]] const Cards& AllCoinViewModels() const { return _coins; }
    [[nodiscard]] const Cards& AllTicketViewModels() const { return _tickets; }
    [[nodiscard]] const std::vector<Ref<ShopChestViewModel>>& AllChestViewModels() const { return _chests; }
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& ResourcePanelViewModel() const { return _resourcePanel; }

    [[nodiscard]] bool IsCategoryUnlocked(ShopCategory category) const;
    // Asks the store at the moment of the call, whereas AllFirstTimePurchaseConsumed is set only
    // when the store reports a consumed first-time purchase.
    [[nodiscard]] bool IsAllFirstTimePurchaseConsumed() const;
    void ForceFinishRemainingFlyingResources();
    void HandleBackButtonClick();
    // Has to be called when the shop is done with, as the class declares no destructor that would
    // unsubscribe it.
    void Dispose() override;

private:
    // Runs once at construction and then on the time model's second tick.
    void UpdateTimers();
    void BuildDailyDeals();
    void BuildSpecialOffers();
    void CheckSpecialOfferPurchase(const StoreProduct& product);

    // The models are held by reference and must outlive this object. This member also has to come
    // before _cpBoosters, whose initialiser needs it.
    IModelsHolder& _models;
    StoreModel& _store;
    TimeModel& _time;
    Ref<CPBoostersViewModel> _cpBoosters;
    Ref<ResourcesPanelViewModel> _resourcePanel;
    Cards _gems;
    Cards _coins;
    Cards _tickets;
    std::vector<Ref<ShopChestViewModel>> _chests;
    // Set to a whole new list at each build, not edited in place, so subscribers receive complete
    // sections.
    ReactiveProperty<Cards> _dailyDeals;
    ReactiveProperty<std::vector<Ref<SpecialOfferViewModel>>> _specialOffers;
    /// Whether each offer's product was bought when the list was last made.
    std::map<StoreProductName, bool> _purchasedSpecialOffers;
    ReactiveProperty<bool> _allFirstTimePurchaseConsumed;
    ReactiveProperty<bool> _showNoGemProduct;
    ReactiveProperty<bool> _showNoTicketProduct;
    ReactiveProperty<std::string> _remainingTimeForDailyDealReset;
    ReactiveProperty<std::string> _remainingTimeForCPBoostersReset;
};

}
