#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/models/ModelDataBase.h"
#include "game/shop/ShopTiers.h"
#include "game/shop/StoreProduct.h"
#include "game/world/upgradables/UpgradableObjectId.h"

namespace Dustreach {

class DailyDeal;
class SettingsModel;

/// A pack that was bought for a building and has not been handed over yet.
struct UpgradableResourcesPackPurchaseInfo {
    Gameplay::UpgradableObjectId upgradableObjectId{};
    int upgradableObjectLevel = 0;
    StoreProductName storeProductName = StoreProductName::NoAds;

    bool operator==(const UpgradableResourcesPackPurchaseInfo&) const = default;
};

/// What the shop remembers between runs. Times are Unix seconds.
class StoreData final : public ModelDataBase {
public:
    /// The time of a chest whose video is not cooling down.
    static constexpr std::int64_t NoCooldown = ToUnixTimeStamp(ToDateTime(std::numeric_limits<std::int64_t>::min()));

    explicit StoreData(const SettingsModel& settings);

    std::string purchaseProceedLastDeviceId;
    std::int64_t cpBoosterPacksResetTime = 0;
    /// How often each combat-power pack was bought since that time was set.
    std::map<StoreProductName, int> purchasedCPBoosterPacks;

    // The soft-currency shop's state.
    ShopCoinTierOneType claimedCoinTierOneType = ShopCoinTierOneType::Free;
    std::int64_t claimedFreeCoinsDateTime = 0;
    /// The daily reset for which the deals were last drawn.
    std::int64_t dailyDealsRegisteredResetDateTime = 0;
    int remainingShopChestTierTwoCountForSecuredReward;
    /// When each chest's video opens it again; `NoCooldown` while it does.
    std::map<ShopChestsTier, std::int64_t> nextChestAdResetDateTimes;

    /// One for each filled slot, in the order in which the slots were first filled.
    [[nodiscard]] const std::vector<Ref<DailyDeal>>& DailyDealContents() const { return _dailyDeals; }
    /// Null, with an error in the log, for a slot that holds none.
    [[nodiscard]] Ref<DailyDeal> GetDailyDeal(int slot) const;
    /// In place of the deal that its slot held.
    void SetDailyDeal(const Ref<DailyDeal>& deal);

    /// Only a non-consumable product is ever owned.
    [[nodiscard]] bool WasNonConsumablePurchased(std::string_view productId) const;
    void UpdateNonConsumablePurchaseStatus(std::string_view productId, bool isOwned);

    [[nodiscard]] bool HasAlreadyPurchasedThisProduct(StoreProductName product) const;
    void SetFirstTimePurchase(StoreProductName product, bool wasPurchased)
    {
        _wasEverPurchased[product] = wasPurchased;
    }
    [[nodiscard]] bool HasPurchasedAllGemProducts() const;

    [[nodiscard]] int GetUpgradableResourcesPacksPurchasesCount(Gameplay::UpgradableObjectId object) const;
    void IncreaseUpgradableResourcesPacksPurchasesCount(Gameplay::UpgradableObjectId object)
    {
        ++_packsBoughtForObject[object];
    }
    void AddPendingUpgradableResourcesPack(const UpgradableResourcesPackPurchaseInfo& pack)
    {
        _pendingPacks.push_back(pack);
    }
    [[nodiscard]] std::vector<UpgradableResourcesPackPurchaseInfo> GetPendingUpgradableResourcePacks(
        StoreProductName product) const;
    /// Only the first that equals it.
    void RemovePendingUpgradableResourcePack(const UpgradableResourcesPackPurchaseInfo& pack);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    const SettingsModel& _settings;
    /// Those configured when the data was made, each with a key of its own.
    std::vector<int> _dealSlots;
    std::vector<Ref<DailyDeal>> _dailyDeals;
    std::map<std::string_view, bool> _ownedNonConsumables;
    std::map<StoreProductName, bool> _wasEverPurchased;
    std::map<Gameplay::UpgradableObjectId, int> _packsBoughtForObject;
    std::vector<UpgradableResourcesPackPurchaseInfo> _pendingPacks;
};

}
