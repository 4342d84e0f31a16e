#pragma once

#include "game/models/ModelBase.h"
#include "game/shop/StoreData.h"
#include "game/shop/processors/IPurchaseProcessor.h"
#include "game/shop/soft/SoftPurchasesManager.h"

namespace Dustreach {

class GlobalProgressModel;
class ResourcesPack;
class TimeModel;

/// The one place where a store product is bought. There is no billing service: a product is granted at once, and no
/// money changes hands.
class StoreModel final : public ModelBase {
public:
    /// With whether the product was given. It runs before the purchase returns.
    using Callback = std::function<void(bool)>;

    StoreModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory, IStatisticsStorage& statistics,
        TimeModel& time, PlexoraModel& plexora, GlobalProgressModel& progress);

    /// A product was granted for the first time, which has used up its bonus.
    Event<StoreProductName> OnFirstTimePurchaseConsumed;
    Event<const StoreProduct&> PurchaseCompleted;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    [[nodiscard]] SoftPurchasesManager& SoftPurchases() { return _softPurchases; }
    [[nodiscard]] const SoftPurchasesManager& SoftPurchases() const { return _softPurchases; }
    void ReloadData() override { LoadSync(); }
    void Dispose() override;

    void BuyProduct(StoreProductName name, const Callback& callback = {});
    /// Buys that pack's product, sized for the building's upgrade from that level.
    void BuyUpgradableResourcesPack(
        Gameplay::UpgradableObjectId object, int level, const ResourcesPack& pack, const Callback& callback = {});

    [[nodiscard]] static std::span<const StoreProduct> AllProducts() { return StoreProductsHelper::AllProducts(); }
    [[nodiscard]] std::string GetPrice(StoreProductName name) const;
    [[nodiscard]] bool WasNonConsumablePurchased(StoreProductName name) const;
    [[nodiscard]] bool HasAlreadyPurchased(StoreProductName name) const
    {
        return _data.HasAlreadyPurchasedThisProduct(name);
    }
    [[nodiscard]] bool HasPurchasedAllGemProducts() const { return _data.HasPurchasedAllGemProducts(); }
    void ResetFirstTimePurchase(StoreProductName name) { _data.SetFirstTimePurchase(name, false); }

    /// A combat-power pack is sold once in each period, and a resources pack once for each building.
    [[nodiscard]] bool IsBoosterPackAvailable(StoreProductName name) const;
    [[nodiscard]] DateTime CPBoosterPacksResetTime() const { return ToDateTime(_data.cpBoosterPacksResetTime); }
    [[nodiscard]] bool IsUpgradableResourcePackAvailable(Gameplay::UpgradableObjectId object) const;

    [[nodiscard]] Ref<IPurchaseProcessor> GetPurchaseProcessor(StoreProductCategory category) const;
    void UpdateLastPurchaseDeviceId();

private:
    void OnDataLoaded() override;
    [[nodiscard]] bool Grant(const StoreProduct& product);
    /// Every second: the free coins, the chests' videos and the combat-power packs.
    void TryResetTimeBasedData();
    void TryResetCPBoosterPacks();

    const SettingsModel& _settings;
    TimeModel& _time;
    StoreData _data;
    std::map<StoreProductCategory, Ref<IPurchaseProcessor>> _purchaseProcessors;
    SoftPurchasesManager _softPurchases;
};

}
