#pragma once

#include "game/items/ItemId.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/shop/ShopTiers.h"

namespace Dustreach {

class InventoryModel;
class PlexoraModel;
class SettingsModel;
class StoreData;
class TimeModel;
class UIModel;
struct ShopChestContent;

/// The shop's two chests: opened with a key, else for gems, and once in each period for a video. Each opening gives
/// one piece of equipment, and every so many openings of the special chest give a secured rarity.
class ChestPurchasesManager {
public:
    /// The owner pays for the videos, and is kept until they end.
    ChestPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora, const SettingsModel& settings,
        InventoryModel& inventory, UIModel& ui, TimeModel& time);

    Event<bool, ShopChestsTier> ShopChestAdvertisementWatched;
    /// Before the payment is taken.
    Event<bool, ShopChestsTier, ShopChestClaimType> ShopChestBuyTried;
    /// Every second, with whether the chest's video opens it.
    Event<bool, ShopChestsTier> ShopChestWatchAdCooldownFinished;
    Event<int> ChestTierTwoSecuredRewardCountChanged;

    /// With keys when there are enough, else with gems.
    bool TryBuyShopChestTier(ShopChestsTier tier);
    /// The same, for the claim window, which names how it was paid instead of raising `ShopChestBuyTried`.
    bool TryOpenAgainChestClaim(ShopChestsTier tier, ShopChestClaimType& claimType);
    void TryWatchAdForShopChest(ShopChestsTier tier);

    /// Whether a piece can be drawn for it at all: it is configured, has rarities and the catalogue has equipment.
    [[nodiscard]] bool CanBeOpened(ShopChestsTier tier) const;
    /// Whether its video opens it.
    [[nodiscard]] bool HasClaimedShopChestTierCooldownFinished(ShopChestsTier tier) const;
    [[nodiscard]] int GetRemainingDaysForChestAdResetTime(ShopChestsTier tier) const;
    /// Only the special chest hints at its key.
    [[nodiscard]] bool HasEnoughKeysForShopChest(ShopChestsTier tier) const;
    [[nodiscard]] bool HasAvailableUserActions() const;
    /// The largest int for a tier that is not configured.
    [[nodiscard]] int GetChestPriceByTier(ShopChestsTier tier) const;
    [[nodiscard]] const ShopChestContent& GetChestContent(ShopChestsTier tier) const;
    [[nodiscard]] static std::string GetShopChestMovementSource(ShopChestsTier tier, ShopChestClaimType claimType);

    [[nodiscard]] ItemId GetRandomEquipmentItemId() const;
    /// For an opening that was counted. It rolls the special chest's counter over when it is due.
    [[nodiscard]] Rarity GetRandomEquipmentRarity(ShopChestsTier tier);
    [[nodiscard]] int MaxShopTierTwoSecuredRewardCount() const;
    [[nodiscard]] Rarity ChestTierTwoSecuredRarity() const;
    [[nodiscard]] int GetRemainingChestTierTwoCountForSecuredReward() const;

    void TryResetWatchAdForShopChests();

private:
    [[nodiscard]] bool RefuseUnopenable(ShopChestsTier tier) const;
    /// Raises `ShopChestBuyTried` when it announces.
    bool TryPay(ShopChestsTier tier, ShopChestClaimType& claimType, bool announces);
    void TryChangeTierTwoSecuredRewardCount(ShopChestsTier tier, bool save);
    void CompleteVideo(ShopChestsTier tier, bool wasWatched);

    Object& _owner;
    StoreData& _data;
    PlexoraModel& _plexora;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    UIModel& _ui;
};

}
