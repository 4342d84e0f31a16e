/*
 * Runs the daily deals: a later reset time refills the slots in the shared StoreData, and a
 * purchase checks the deal, pays out and marks it claimed. A refill can replace deals while a
 * confirmation or a video is open, so purchases compare the deal they were given with the one its
 * slot holds now. Drafts and equipment are sold at once, while a gems deal moves through its
 * tiers, the later ones only when a video's callback reports it as watched.
 */
#include "game/shop/deals/DailyDealsPurchasesManager.h"

#include "game/bridges/PlexoraModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/shop/StoreData.h"
#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach {

DailyDealsPurchasesManager::DailyDealsPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui, TimeModel& time,
    const GlobalProgressModel& progress)
    : _owner(owner)
    , _data(data)
    , _plexora(plexora)
    , _settings(settings)
    , _inventory(inventory)
    , _ui(ui)
    , _time(time)
    , _progress(progress)
{
    // The handler captures this manager but is registered under the owner, so Dispose must run
    // before the manager goes.
    _time.DailyResetTimeHasSet.Subscribe(&_owner, [this] { TrySetDailyDealsSeenTime(); });
}

void DailyDealsPurchasesManager::Dispose()
{
    _time.DailyResetTimeHasSet.Unsubscribe(&_owner);
}

const std::vector<Ref<DailyDeal>>& DailyDealsPurchasesManager::Deals() const
{
    return _data.DailyDealContents();
}

void DailyDealsPurchasesManager::TrySetDailyDealsSeenTime()
{
    // Only a later reset counts as a new day, so repeated calls on one day keep the deals that are
    // there. The slots are refilled before Renewed is raised, so its listeners find the new deals.
    const DateTime reset = _time.DailyResetTime();
    if (reset > ToDateTime(_data.dailyDealsRegisteredResetDateTime)) {
        _data.dailyDealsRegisteredResetDateTime = ToUnixTimeStamp(reset);
        RefillSlots();
        _data.Save();
        Renewed.Raise();
    }
    // The list can be empty although this reset is already registered, and would then stay so
    // until the next one. A single deal is enough to skip this, so one empty slot among filled
    // ones waits.
    if (Deals().empty()) {
        RefillSlots();
    }
}

void DailyDealsPurchasesManager::RefillSlots()
{
    const DailyDealsInfo& config = _settings.Remote().DailyDeals().Config();
    const int reached = ScenePosition(_progress.ReachedScene());
    for (const int slot : config.Slots()) {
        std::vector<const DailyDealItem*> candidates = config.GetAllForSlot(slot);
        // With the second scene of the sequence reached, at position 1, a deal that requires the
        // third, at 2, is left out.
        std::erase_if(
            candidates, [&](const DailyDealItem* deal) { return ScenePosition(deal->MinRequiredScene()) > reached; });
        // The slot is left as it was when no deal is open to the player.
        if (candidates.empty()) {
            continue;
        }
        const DailyDealItem& picked = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        if (Ref<DailyDeal> deal = DailyDealContentFactory::CreateFromConfig(_settings, slot, picked)) {
            _data.SetDailyDeal(deal);
        }
    }
}

// A scene outside the sequence gets -1. As a requirement, that never exceeds the reached position,
// so such a deal is open from the start.
int DailyDealsPurchasesManager::ScenePosition(Scene scene) const
{
    const std::vector<Scene>& sequence = _settings.Local().GlobalProgress().scenesSequence;
    const auto found = std::ranges::find(sequence, scene);
    return found == sequence.end() ? -1 : static_cast<int>(found - sequence.begin());
}

Ref<DailyDeal> DailyDealsPurchasesManager::CurrentDealOf(const DailyDeal& deal) const
{
    const auto& deals = Deals();
    const auto found = std::ranges::find(deals, deal.Slot(), &DailyDeal::Slot);
    // Compares identity, not contents, because a refill can draw a deal that looks just like the
    // old one.
    return found != deals.end() && found->Get() == &deal ? *found : nullptr;
}

void DailyDealsPurchasesManager::TryBuyDeal(const DailyDeal& deal)
{
    if (std::ranges::find(Deals(), deal.Slot(), &DailyDeal::Slot) == Deals().end()) {
        OrvoLogger::LogError("There is no content in daily deal slot {}", deal.Slot());
        return;
    }
    // A confirmation left open over the reset holds yesterday's deal.
    const Ref<DailyDeal> current = CurrentDealOf(deal);
    if (!current || current->IsClaimed()) {
        ShowFloatingText("Not available yet");
        return;
    }
    const DailyDealItem& config = current->Config();
    const int price = current->DiscountedPrice();
    if (price > 0 && !_inventory.HasEnough(config.PriceType(), price)) {
        const ItemSettings* priceItem = _settings.Local().Items().Find(config.PriceType());
        ShowFloatingText(fmt::format("Not enough {}", priceItem ? priceItem->nameSingular : ""));
        return;
    }
    switch (config.ItemType()) {
    case DailyDealItemType::EquipmentItem: BuyEquipment(*current); break;
    case DailyDealItemType::DraftItem: BuyDraft(*current); break;
    case DailyDealItemType::GemItem: ClaimGems(current); break;
    default:
        OrvoLogger::LogError("Purchase logic for daily deal of type {} is not implemented.", config.ItemType());
        return;
    }
    _data.Save();
}

void DailyDealsPurchasesManager::BuyEquipment(DailyDeal& deal)
{
    // The cast rests on the factory, which gives a deal the kind that its configuration names, or
    // rejects it.
    const auto& equipment = static_cast<const DailyDealRandomEquipment&>(deal);
    _inventory.Remove(deal.Config().PriceType(), deal.DiscountedPrice(), ResourceMovementSource::DailyDeal);
    for (int piece = 0; piece < deal.Config().RewardCount(); ++piece) {
        _inventory.GetEquipmentManager().CreateNewEquipment(
            ResourceMovementSource::DailyDeal, deal.GetItemId(), equipment.GetRarity().rarity, Grade::GradeI, true);
    }
    // Claimed before the events, so that their listeners already see it as sold.
    deal.Claim();
    DealPurchased.Raise(deal);
    DealClaimed.Raise(deal);
}

void DailyDealsPurchasesManager::BuyDraft(DailyDeal& deal)
{
    _inventory.Remove(deal.Config().PriceType(), deal.DiscountedPrice(), ResourceMovementSource::DailyDeal);
    _inventory.Add(deal.GetItemId(), deal.Config().RewardCount(), ResourceMovementSource::DailyDeal);
    deal.Claim();
    DealPurchased.Raise(deal);
    DealClaimed.Raise(deal);
}

void DailyDealsPurchasesManager::ClaimGems(const Ref<DailyDeal>& deal)
{
    const Ref<DailyDealGems> gems = deal.As<DailyDealGems>();
    switch (gems->TierType()) {
    case DailyDealGemTier::Free: GiveGemReward(*gems, true); return;
    case DailyDealGemTier::AdOne:
    case DailyDealGemTier::AdTwo:
        if (!_plexora.IsRewardedVideoAvailable(AdPlacement::rew_GetDailyDealFreeGems)) {
            ShowFloatingText("Not available yet");
        } else if (!_rewardVideoGemsDeal) {
            // Marks a video as pending, so that another tap meanwhile does nothing. It is set
            // before the call in case the callback runs within it.
            _rewardVideoGemsDeal = gems;
            _plexora.ShowRewardedVideo(AdPlacement::rew_GetDailyDealFreeGems, &_owner, [this](bool wasWatched) {
                // Cleared whether or not the video was watched, or no further one could start. The
                // local reference keeps the deal alive even if its slot was refilled.
                const Ref<DailyDealGems> watched = std::exchange(_rewardVideoGemsDeal, nullptr);
                if (wasWatched) {
                    GiveGemReward(*watched, CurrentDealOf(*watched) != nullptr);
                }
            });
        }
        return;
    default: ShowFloatingText("Not available yet");
    }
}

void DailyDealsPurchasesManager::GiveGemReward(DailyDealGems& deal, bool isCurrent)
{
    // Advancing first lets the listeners see the next tier. From Free, three rewards lead through
    // AdOne and AdTwo to Depleted: a reward count of 10 pays 30 gems in all, with DealPurchased
    // raised three times and DealClaimed once.
    deal.AdvanceTier();
    _inventory.Add(ItemId::Gems, deal.Config().RewardCount(), ResourceMovementSource::ShopDailyDealGem);
    // A video that ends after the reset still pays, and the gems still fly from the slot's card, but that card is
    // today's deal now, which the video does not use up.
    DealPurchased.Raise(deal);
    if (isCurrent && deal.TierType() == DailyDealGemTier::Depleted) {
        deal.Claim();
        DealClaimed.Raise(deal);
    }
}

// Counts gems deals alone: an unsold draft or piece of equipment does not make this true.
bool DailyDealsPurchasesManager::HasAvailableUserActions() const
{
    return std::ranges::any_of(Deals(), [](const Ref<DailyDeal>& deal) {
        const auto gems = deal.As<DailyDealGems>();
        return gems && gems->TierType() != DailyDealGemTier::Depleted;
    });
}

void DailyDealsPurchasesManager::ShowFloatingText(std::string text)
{
    UI::ShowFloatingText(_ui, std::move(text));
}

}
