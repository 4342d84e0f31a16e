/*
 * Runs a purchase from the product's name to the saved result, and resets the offers that depend
 * on time. BuyProduct finds the product, Grant passes it to the processor of its category and
 * raises the events, and then the caller is told and the game is saved. A pack for a building
 * takes the same path, but is first put on the pending list in StoreData. Once the data is loaded,
 * the resets run at once and then on each tick of the clock.
 */
#include "game/shop/StoreModel.h"

#include "audio/Sounds.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/packs/ResourcesPack.h"
#include "sdk/Plexora.h"
#include "sdk/PlexoraInfo.h"

namespace Dustreach {

// Members are initialized in the order of their declaration, so `_data` must stay declared before
// the processors and the soft purchases that are built from it.
StoreModel::StoreModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory, IStatisticsStorage& statistics,
    TimeModel& time, PlexoraModel& plexora, GlobalProgressModel& progress)
    : _settings(settings)
    , _time(time)
    , _data(settings)
    , _purchaseProcessors(BuildPurchaseProcessors({_data, settings, inventory, statistics, plexora, ui}))
    , _softPurchases(*this, _data, plexora, settings, inventory, ui, statistics, time, progress)
{
}

void StoreModel::OnDataLoaded()
{
    TryResetTimeBasedData();
    // Data can be loaded more than once, and unsubscribing first keeps one subscription instead of
    // adding another with each load.
    _time.SecondsTick.Unsubscribe(this);
    _time.SecondsTick.Subscribe(this, &StoreModel::TryResetTimeBasedData);
}

void StoreModel::Dispose()
{
    _time.SecondsTick.Unsubscribe(this);
    _softPurchases.DailyDeals().Dispose();
}

void StoreModel::TryResetTimeBasedData()
{
    _softPurchases.Coins().TryResetFreeCoinsPurchases();
    _softPurchases.Chests().TryResetWatchAdForShopChests();
    TryResetCPBoosterPacks();
}

void StoreModel::BuyProduct(StoreProductName name, const Callback& callback)
{
    const StoreProduct* product = StoreProductsHelper::Find(name);
    // A name without a catalogue entry ends like a refused purchase: the callback gets false, the
    // fail sound plays and nothing is saved here.
    const bool wasGranted = product && Grant(*product);
    if (callback) {
        // The callback comes before SaveAll, so the changes that it makes to the game's data are
        // in place when the save starts.
        callback(wasGranted);
    }
    Sounds::Play(wasGranted ? &Sounds::purchase : &Sounds::purchaseFailError);
    if (!wasGranted) {
        return;
    }
    UpdateLastPurchaseDeviceId();
    SavingModel::Instance().SaveAll(true);
    SavingModel::Instance().CloudSaveSyncPurchase();
}

bool StoreModel::Grant(const StoreProduct& product)
{
    const Ref<IPurchaseProcessor> processor = GetPurchaseProcessor(product.category);
    if (!processor || !processor->Process(product)) {
        return false;
    }
    // The flag is set only after Process, so during a first grant it still reads false. It is
    // already true when the two events are raised.
    if (!HasAlreadyPurchased(product.name)) {
        _data.SetFirstTimePurchase(product.name, true);
        OnFirstTimePurchaseConsumed.Raise(product.name);
        _data.Save();
    }
    PurchaseCompleted.Raise(product);
    return true;
}

void StoreModel::BuyUpgradableResourcesPack(
    Gameplay::UpgradableObjectId object, int level, const ResourcesPack& pack, const Callback& callback)
{
    const UpgradableResourcesPackPurchaseInfo purchase{object, level, pack.ProductName()};
    // Process is given only the product, which knows neither building nor level. The pending entry
    // carries both, so it has to exist before BuyProduct starts.
    _data.AddPendingUpgradableResourcesPack(purchase);
    // Capturing by reference works because the callback runs before BuyProduct returns. The entry
    // is still pending while the caller's callback runs, and is taken back only after a refusal.
    BuyProduct(purchase.storeProductName, [&](bool wasGranted) {
        if (callback) {
            callback(wasGranted);
        }
        if (!wasGranted) {
            _data.RemovePendingUpgradableResourcePack(purchase);
        }
    });
    _data.Save();
}

std::string StoreModel::GetPrice(StoreProductName name) const
{
    const StoreProduct* product = StoreProductsHelper::Find(name);
    return product ? std::string(product->offlinePrice) : std::string();
}

bool StoreModel::WasNonConsumablePurchased(StoreProductName name) const
{
    return _data.WasNonConsumablePurchased(StoreProductsHelper::GetProductId(name));
}

bool StoreModel::IsBoosterPackAvailable(StoreProductName name) const
{
    const auto bought = _data.purchasedCPBoosterPacks.find(name);
    // A pack without an entry counts as not bought. A count of 1 blocks it until
    // TryResetCPBoosterPacks sets it to 0.
    return bought == _data.purchasedCPBoosterPacks.end() || bought->second <= 0;
}

bool StoreModel::IsUpgradableResourcePackAvailable(Gameplay::UpgradableObjectId object) const
{
    return _data.GetUpgradableResourcesPacksPurchasesCount(object) <= 0;
}

Ref<IPurchaseProcessor> StoreModel::GetPurchaseProcessor(StoreProductCategory category) const
{
    const auto found = _purchaseProcessors.find(category);
    // Null for a category without a processor, which Grant treats as a refusal.
    return found == _purchaseProcessors.end() ? nullptr : found->second;
}

void StoreModel::UpdateLastPurchaseDeviceId()
{
    _data.purchaseProceedLastDeviceId = Plexora::Info().deviceId;
}

void StoreModel::TryResetCPBoosterPacks()
{
    const DateTime now = TimeModel::CurrentTimeUtc();
    // The stored time starts at 0, the beginning of 1970, so data without a saved time resets on
    // the first check.
    if (now < CPBoosterPacksResetTime()) {
        return;
    }
    for (auto& [pack, count] : _data.purchasedCPBoosterPacks) {
        count = 0;
    }
    // The next reset already ends the first day, so one day less is added: a setting of 3 gives
    // that reset plus 2 days, and 1, 0 or a negative number gives the reset itself.
    const std::chrono::days extraDays(std::max(_settings.Remote().Shop().DaysToResetCPBoosterOffers() - 1, 0));
    _data.cpBoosterPacksResetTime = ToUnixTimeStamp(TimeModel::NextResetAfter(now) + extraDays);
    _data.Save();
}

}
