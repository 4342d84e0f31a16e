#pragma once

#include "game/shop/deals/DailyDeal.h"

namespace Dustreach {

class GlobalProgressModel;
class InventoryModel;
class PlexoraModel;
class StoreData;
class TimeModel;
class UIModel;

/// Fills the deal slots at each daily reset, and sells their deals: gems for free and then for two videos, drafts
/// and equipment for coins or gems at a discount.
class DailyDealsPurchasesManager {
public:
    /// The owner pays for the videos and holds the subscriptions.
    DailyDealsPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora, const SettingsModel& settings,
        InventoryModel& inventory, UIModel& ui, TimeModel& time, const GlobalProgressModel& progress);

    /// The slots were filled for a new day.
    Event<> Renewed;
    Event<const DailyDeal&> DealClaimed;
    Event<const DailyDeal&> DealPurchased;

    /// Fills the slots when a new day has begun, or when none holds a deal.
    void TrySetDailyDealsSeenTime();
    /// Buys a deal, or claims a gems deal's next reward.
    void TryBuyDeal(const DailyDeal& deal);
    [[nodiscard]] bool HasAvailableUserActions() const;
    [[nodiscard]] const std::vector<Ref<DailyDeal>>& Deals() const;
    void ShowFloatingText(std::string text);
    void Dispose();

private:
    void RefillSlots();
    [[nodiscard]] int ScenePosition(Scene scene) const;
    /// The slot's own deal, or null once the slot holds another.
    [[nodiscard]] Ref<DailyDeal> CurrentDealOf(const DailyDeal& deal) const;
    void BuyEquipment(DailyDeal& deal);
    void BuyDraft(DailyDeal& deal);
    void ClaimGems(const Ref<DailyDeal>& deal);
    void GiveGemReward(DailyDealGems& deal, bool isCurrent);

    Object& _owner;
    StoreData& _data;
    PlexoraModel& _plexora;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    UIModel& _ui;
    TimeModel& _time;
    const GlobalProgressModel& _progress;
    Ref<DailyDealGems> _rewardVideoGemsDeal;
};

}
