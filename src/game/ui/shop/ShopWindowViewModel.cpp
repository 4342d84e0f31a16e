/*
 * Builds the shop's cards from the models and settings, and keeps the changing ones current. The
 * constructor fills gems, coins, chests and tickets once, then builds offers and daily deals and
 * subscribes to the clock and the store. From then on events drive it: a second tick rewrites the
 * countdown texts, renewed deals remake the deal cards, and a completed purchase may remake the
 * offer cards. Views learn of these changes through reactive properties.
 */
#include "game/ui/shop/ShopWindowViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/shop/cards/ShopCurrencyItemViewModels.h"
#include "game/ui/shop/cards/ShopDailyDealItemViewModel.h"

namespace Dustreach::UI {

namespace {

// Stops at zero, because the reset moment can pass before a new one is known: a value of -5
// seconds is shown as no time left, not as a negative time.
std::string ResetsIn(TimeSpan left)
{
    return "Resets in " + ToTimeStringShortened(std::max(left, TimeSpan::zero()));
}

}

// The initialisers already call IsCategoryUnlocked, which reads _models, so _models has to stay
// declared ahead of _cpBoosters.
ShopWindowViewModel::ShopWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _store(models.Get<StoreModel>())
    , _time(models.Get<TimeModel>())
    , _cpBoosters(Make<CPBoostersViewModel>(models, IsCategoryUnlocked(ShopCategory::CPBoosters)))
    , _resourcePanel(Make<ResourcesPanelViewModel>(
          models, ResourcesPanelOptions{.categories = {ItemCategory::Currency}, .itemsToExclude = {ItemId::Crystal}}))
{
    const SettingsModel& settings = models.Get<SettingsModel>();
    auto& flyingResources = models.Get<FlyingResourcesFacadeModel>();
    _store.SoftPurchases().DailyDeals().TrySetDailyDealsSeenTime();

    const ShopRemoteSettings& shop = settings.Remote().Shop();
    if (IsCategoryUnlocked(ShopCategory::Gems)) {
        for (const auto& [reward, productId] : shop.GetGemsConfig().Rows()) {
            _gems.push_back(Make<ShopHardCurrencyItemViewModel>(settings, _store, flyingResources, ItemId::Gems,
                productId, reward, ShopHardCurrencyItemViewModel::GemsFirstTimeMultiplier));
        }
        // Set only in the unlocked branch, so the notice stands for an open section without rows,
        // not for a locked one: no rows gives true, one row gives false.
        _showNoGemProduct.SetValue(_gems.empty());
    }
    if (IsCategoryUnlocked(ShopCategory::Coins)) {
        for (const ShopCoinsTier tier : EnumValues<ShopCoinsTier>()) {
            _coins.push_back(Make<ShopCoinItemViewModel>(
                models.Get<UIModel>(), settings, _store.SoftPurchases().Coins(), _time, flyingResources, tier));
        }
    }
    if (IsCategoryUnlocked(ShopCategory::Chests)) {
        for (const ShopChestsTier tier : EnumValues<ShopChestsTier>()) {
            _chests.push_back(Make<ShopChestViewModel>(tier, models));
        }
    }
    if (IsCategoryUnlocked(ShopCategory::Tickets)) {
        for (const auto& [reward, productId] : shop.GetTicketsConfig().Rows()) {
            _tickets.push_back(Make<ShopHardCurrencyItemViewModel>(settings, _store, flyingResources,
                ItemId::SkipTimeTicket, productId, reward, ShopHardCurrencyItemViewModel::TicketsFirstTimeMultiplier));
        }
        _showNoTicketProduct.SetValue(_tickets.empty());
    }

    // The first fill is made by direct calls, so the lists and texts are ready when the
    // constructor returns, without waiting for an event.
    BuildSpecialOffers();
    BuildDailyDeals();
    UpdateTimers();
    _time.SecondsTick.Subscribe(this, &ShopWindowViewModel::UpdateTimers);
    _store.SoftPurchases().DailyDeals().Renewed.Subscribe(this, &ShopWindowViewModel::BuildDailyDeals);
    _store.PurchaseCompleted.Subscribe(this, &ShopWindowViewModel::CheckSpecialOfferPurchase);
    _store.OnFirstTimePurchaseConsumed.Subscribe(
        this, [this] { _allFirstTimePurchaseConsumed.SetValue(_store.HasPurchasedAllGemProducts()); });
}

void ShopWindowViewModel::BuildSpecialOffers()
{
    // The offers model may be absent; the loop then runs over an empty list and the property is
    // set to no cards.
    const auto* offers = _models.Find<SpecialOffersModel>();
    std::vector<Ref<SpecialOfferViewModel>> cards;
    for (const SpecialOffer offer : offers ? EnumValues<SpecialOffer>() : std::vector<SpecialOffer>()) {
        const StoreProductName product = offers->GetProductNameFromOffer(offer);
        // Recorded ahead of the filter below, so a product whose offer is locked or hidden is
        // watched too. try_emplace leaves an existing entry alone, so a rebuild does not refresh
        // the flag; CheckSpecialOfferPurchase does that afterwards.
        _purchasedSpecialOffers.try_emplace(product, _store.WasNonConsumablePurchased(product));
        if (!IsCategoryUnlocked(ShopCategory::SpecialOffers) || !offers->CanShowInUI(offer)) {
            continue;
        }
        const ISpecialOfferInfo* info = offers->GetSpecialOfferInfo(offer);
        if (auto card =
                SpecialOfferViewModel::Create(offer, info ? info->GetResourcesPack() : nullptr, _models.Get<UIModel>(),
                    _models.Get<SettingsModel>(), _store, &_models.Get<FlyingResourcesFacadeModel>())) {
            cards.push_back(std::move(card));
        }
    }
    _specialOffers.SetValue(std::move(cards));
}

void ShopWindowViewModel::CheckSpecialOfferPurchase(const StoreProduct& product)
{
    const auto found = _purchasedSpecialOffers.find(product.name);
    // Products of no offer, and those whose state is unchanged, cause no rebuild. With false
    // stored and the store now answering true, the list is remade and true is stored; a second
    // event for that product then stops here.
    if (found == _purchasedSpecialOffers.end() || found->second == _store.HasAlreadyPurchased(product.name)) {
        return;
    }
    BuildSpecialOffers();
    // The iterator is still valid after the rebuild, since inserting into a std::map invalidates
    // none.
    found->second = _store.HasAlreadyPurchased(product.name);
}

void ShopWindowViewModel::BuildDailyDeals()
{
    Cards deals;
    if (IsCategoryUnlocked(ShopCategory::DailyDeals)) {
        DailyDealsPurchasesManager& manager = _store.SoftPurchases().DailyDeals();
        for (const Ref<DailyDeal>& deal : manager.Deals()) {
            deals.push_back(Make<ShopDailyDealItemViewModel>(deal, _models.Get<SettingsModel>(), manager,
                _models.Get<FlyingResourcesFacadeModel>(), _models.Get<UIModel>()));
        }
    }
    _dailyDeals.SetValue(std::move(deals));
}

// Progress is looked up at each call, so a rebuild of the deals or offers asks again.
bool ShopWindowViewModel::IsCategoryUnlocked(ShopCategory category) const
{
    return _models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(
        _models.Get<SettingsModel>().Remote().Shop().TasksToUnlockShopCategories().Get(category));
}

bool ShopWindowViewModel::IsAllFirstTimePurchaseConsumed() const
{
    return _store.HasPurchasedAllGemProducts();
}

void ShopWindowViewModel::UpdateTimers()
{
    _remainingTimeForCPBoostersReset.SetValue(ResetsIn(_store.CPBoosterPacksResetTime() - TimeModel::CurrentTimeUtc()));
    _remainingTimeForDailyDealReset.SetValue(ResetsIn(_time.GetTimeUntilReset(0)));
    _store.SoftPurchases().DailyDeals().TrySetDailyDealsSeenTime();
}

void ShopWindowViewModel::ForceFinishRemainingFlyingResources()
{
    _models.Get<FlyingResourcesFacadeModel>().ForceFinishFlight();
}

void ShopWindowViewModel::HandleBackButtonClick()
{
    _models.Get<UIModel>().HideWindow<ShopWindow>();
}

// Ends the four subscriptions the constructor made under this object. The two child view models
// belong to this one and are disposed with it; _cpBoosters passes the call on to its packs, which
// listen to the time model themselves.
void ShopWindowViewModel::Dispose()
{
    ViewModel::Dispose();
    _time.SecondsTick.Unsubscribe(this);
    _store.OnFirstTimePurchaseConsumed.Unsubscribe(this);
    _store.SoftPurchases().DailyDeals().Renewed.Unsubscribe(this);
    _store.PurchaseCompleted.Unsubscribe(this);
    _resourcePanel->Dispose();
    _cpBoosters->Dispose();
}

}
