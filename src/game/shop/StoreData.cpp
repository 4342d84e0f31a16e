/*
 * Turns the shop's state into saved values and back, and answers what was bought. The constructor
 * registers a key for each value, DataLoaded rebuilds what one key cannot hold as a plain value
 * (ownership, the first coin tier, pending packs, daily deals), and PrepareUpdatesToSave writes
 * those same things out again. Values given to Keep appear in neither of the two, while those
 * given to AddKey need a line in both. The queries read the maps without adding entries to them.
 */
#include "game/shop/StoreData.h"

#include "framework/StringExtensions.h"
#include "game/models/SettingsModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/deals/DailyDeal.h"
#include "game/shop/packs/CPBoostersSettings.h"

namespace Dustreach {

using Gameplay::UpgradableObjectId;

namespace {

using PendingPacks = std::vector<UpgradableResourcesPackPurchaseInfo>;

constexpr const char* CoinTierOneKey = "ClaimedCoinTierOneType_";
constexpr const char* PendingPacksKey = "UpgradableObjectsPendingResourcePacks";
// Packs are split first and their fields second. The fields are integers, so neither delimiter can
// turn up inside one.
constexpr char PacksDelimiter = ';';
constexpr char PackContentDelimiter = ',';

std::string DealSlotKey(int slot)
{
    return fmt::format("DailyDealSlotContent_{}_", slot);
}

// The product's id is part of the key, so an id that changes in the catalogue no longer finds the
// ownership saved under the old one.
std::string OwnershipKey(std::string_view productId)
{
    return fmt::format("Purchased_{}", productId);
}

/// "20,6,3;21,2,0": the product, the building and its level.
std::string WritePendingPacks(const PendingPacks& packs)
{
    std::string text;
    // The binding follows the order of the struct's members (building, level, product), but the
    // text puts the product first. ReadPendingPacks relies on that order.
    for (const auto& [object, level, product] : packs) {
        if (!text.empty()) {
            text += PacksDelimiter;
        }
        text += fmt::format("{},{},{}", static_cast<int>(product), static_cast<int>(object), level);
    }
    return text;
}

// The reverse of WritePendingPacks: "20,6,3" gives product 20, building 6 and level 3. An empty
// text gives no packs, and a level that is not a number becomes 0.
PendingPacks ReadPendingPacks(std::string_view text)
{
    PendingPacks packs;
    for (const std::string_view piece : Split(text, PacksDelimiter)) {
        if (piece.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = Split(piece, PackContentDelimiter);
        if (fields.size() < 3) {
            // A piece that is too short ends the reading, but the packs before it are kept:
            // "20,6,3;21,2" gives one pack.
            break;
        }
        packs.push_back({.upgradableObjectId = EnumParseHelper::TryParse(fields[1], false, UpgradableObjectId::HandCar),
            .upgradableObjectLevel = TryParse::Int(fields[2]).value_or(0),
            .storeProductName = EnumParseHelper::TryParse(fields[0], false, StoreProductName::NoAds)});
    }
    return packs;
}

// Looks up with find, since operator[] would add the missing key and cannot be used on a const
// map. A missing key gives the type's zero, which is false for the flags and 0 for the counts.
template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}

StoreData::StoreData(const SettingsModel& settings)
    : ModelDataBase(DataGroup::StoreModel)
    , remainingShopChestTierTwoCountForSecuredReward(
          settings.Remote().Shop().MaxShopChestTierTwoCountForSecuredReward())
    , _settings(settings)
    , _dealSlots(settings.Remote().DailyDeals().Config().Slots())
{
    AddKey(CoinTierOneKey);
    Keep("ClaimedFreeCoinsDateTime_", claimedFreeCoinsDateTime);
    Keep("RemainingShopChestTwoSecuredReward_", remainingShopChestTierTwoCountForSecuredReward);
    AddKey(PendingPacksKey);
    Keep("DailyDealsRegisteredResetDateTime", dailyDealsRegisteredResetDateTime);
    Keep("CPBoostersPacksResetTime", cpBoosterPacksResetTime);
    Keep("PurchaseProceedLastDeviceId", purchaseProceedLastDeviceId);

    // The map's keys are views of the catalogue's own ids, which last for the whole run.
    // Consumables get no entry, so they can never be marked as owned.
    for (const StoreProduct& product : StoreProductsHelper::AllProducts()) {
        if (product.type == StoreProductType::NonConsumable) {
            _ownedNonConsumables[product.id] = false;
            AddKey(OwnershipKey(product.id));
        }
    }
    for (const CPBoosterSettings& booster : settings.Local().CPBoosters().boosters) {
        const StoreProductName pack = booster.resourcePackProductName;
        // The index operator creates the entry at 0 before Keep gets it. A std::map does not move
        // its entries when others are added, so a reference to one stays valid.
        Keep(fmt::format("CPBoostersPack{}_", static_cast<int>(pack)), purchasedCPBoosterPacks[pack]);
    }
    for (const ShopChestsTier tier : EnumValues<ShopChestsTier>()) {
        // The assignment yields the map's entry itself, so Keep gets that entry, already set to
        // NoCooldown, and not a temporary.
        Keep(fmt::format("WatchedChestAdDateTime_{}", static_cast<int>(tier)),
            nextChestAdResetDateTimes[tier] = NoCooldown);
    }
    for (const StoreProduct& product : StoreProductsHelper::AllProducts()) {
        // The key says gems, which had the first bonus, but it is every product's.
        Keep(fmt::format("FirstTimeGemPurchased_{}", static_cast<int>(product.name)), _wasEverPurchased[product.name]);
    }
    for (const UpgradableObjectId object : EnumValues<UpgradableObjectId>()) {
        // The enum's number goes into the key, here as for the packs and chests above. Renumbering
        // the values would attach saved counts to other buildings.
        Keep(fmt::format("ResourcesPacksPurchasesCount{}_", static_cast<int>(object)), _packsBoughtForObject[object]);
    }
    for (const int slot : _dealSlots) {
        AddKey(DealSlotKey(slot));
    }
}

void StoreData::DataLoaded(const SavedValues& values)
{
    for (auto& [productId, isOwned] : _ownedNonConsumables) {
        isOwned = GetBool(values, OwnershipKey(productId));
    }
    claimedCoinTierOneType = static_cast<ShopCoinTierOneType>(GetInt(values, CoinTierOneKey));
    _pendingPacks = ReadPendingPacks(GetString(values, PendingPacksKey));
    // Loading can happen again through StoreModel::ReloadData, and without this the deals of the
    // earlier load would stay in the list beside the new ones.
    _dailyDeals.clear();
    for (const int slot : _dealSlots) {
        // A slot without a deal adds nothing, so the position in the list is not the slot number.
        // With slots 1, 2 and 3 and nothing in 2, the deal of slot 3 is second, which is why
        // lookups compare Slot().
        if (Ref<DailyDeal> deal =
                DailyDealContentFactory::CreateFromSave(slot, _settings, GetString(values, DealSlotKey(slot)))) {
            _dailyDeals.push_back(std::move(deal));
        }
    }
}

void StoreData::PrepareUpdatesToSave()
{
    // Ownership belongs to the platform's account, and doesn't travel with a save.
    if (!CloudRequestDataMode()) {
        for (const auto& [productId, isOwned] : _ownedNonConsumables) {
            AddUpdate(OwnershipKey(productId), isOwned);
        }
    }
    // Deals are serialized only when they report a change, unlike the coin tier and the pending
    // packs below, which are handed over on every call.
    for (const Ref<DailyDeal>& deal : _dailyDeals) {
        if (TakeChange(deal->IsDirty())) {
            AddUpdate(DealSlotKey(deal->Slot()), deal->Serialize());
        }
    }
    AddUpdate(CoinTierOneKey, static_cast<int>(claimedCoinTierOneType));
    AddUpdate(PendingPacksKey, WritePendingPacks(_pendingPacks));
}

Ref<DailyDeal> StoreData::GetDailyDeal(int slot) const
{
    const auto found = std::ranges::find(_dailyDeals, slot, &DailyDeal::Slot);
    if (found == _dailyDeals.end()) {
        OrvoLogger::LogError("Daily deal content for slot {} not found.", slot);
        return nullptr;
    }
    return *found;
}

// The deal must not be null, as its slot is read at once. Replacing keeps the position in the
// list, and a slot seen for the first time goes to the end.
void StoreData::SetDailyDeal(const Ref<DailyDeal>& deal)
{
    const auto found = std::ranges::find(_dailyDeals, deal->Slot(), &DailyDeal::Slot);
    if (found == _dailyDeals.end()) {
        _dailyDeals.push_back(deal);
    } else {
        *found = deal;
    }
}

bool StoreData::WasNonConsumablePurchased(std::string_view productId) const
{
    return ValueOrZero(_ownedNonConsumables, productId);
}

void StoreData::UpdateNonConsumablePurchaseStatus(std::string_view productId, bool isOwned)
{
    // An id that is not in the map is ignored. Inserting it would store a view of the caller's
    // text, which may not live as long as the map.
    if (const auto found = _ownedNonConsumables.find(productId); found != _ownedNonConsumables.end()) {
        found->second = isOwned;
    }
}

bool StoreData::HasAlreadyPurchasedThisProduct(StoreProductName product) const
{
    return ValueOrZero(_wasEverPurchased, product);
}

bool StoreData::HasPurchasedAllGemProducts() const
{
    return std::ranges::all_of(StoreProductsHelper::AllProducts(), [this](const StoreProduct& product) {
        // Products outside the gems category pass at once, so only gem products can make this
        // false. It can turn false again when a first purchase is reset.
        return product.category != StoreProductCategory::Gems || HasAlreadyPurchasedThisProduct(product.name);
    });
}

int StoreData::GetUpgradableResourcesPacksPurchasesCount(UpgradableObjectId object) const
{
    return ValueOrZero(_packsBoughtForObject, object);
}

PendingPacks StoreData::GetPendingUpgradableResourcePacks(StoreProductName product) const
{
    // Filters a copy, so the packs stay pending until RemovePendingUpgradableResourcePack is
    // called for them.
    PendingPacks packs = _pendingPacks;
    std::erase_if(packs, [product](const auto& pack) { return pack.storeProductName != product; });
    return packs;
}

void StoreData::RemovePendingUpgradableResourcePack(const UpgradableResourcesPackPurchaseInfo& pack)
{
    // Building, level and product must all match. When the same pack is pending twice, one call
    // removes one of them, and a pack that is not pending changes nothing.
    if (const auto found = std::ranges::find(_pendingPacks, pack); found != _pendingPacks.end()) {
        _pendingPacks.erase(found);
    }
}

}
