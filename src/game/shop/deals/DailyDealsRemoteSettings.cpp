/*
 * Reads the configured deals and discounts, and makes them searchable by slot and by id. Describe
 * binds the raw values, with enum members as text, and AfterRead then parses that text, drops
 * unusable entries and builds the lookups. The lookup by id holds positions in the list of deals,
 * so the list must not change after it is built.
 */
#include "game/shop/deals/DailyDealsRemoteSettings.h"

#include "framework/EnumParseHelper.h"

namespace Dustreach {

namespace {

constexpr int WholePercentage = 100;

template <NamedEnum E>
E ParseExactly(std::string_view name, E fallback)
{
    return ParseEnum<E>(name).value_or(fallback);
}

}

void DailyDealItem::Describe(Fields& fields)
{
    fields.Optional("id", _id);
    fields.Optional("slot", _slot);
    fields.Optional("dailyDealItemType", _dailyDealItemTypeName);
    fields.Optional("priceItemId", _priceItemIdName);
    fields.Optional("minRequiredScene", _minRequiredSceneName);
    fields.Optional("price", _price);
    fields.Optional("itemRarity", _itemRarityName);
    fields.Optional("rewardCount", _rewardCount);
}

// A missing or unknown name falls back without an error: an unknown deal type becomes a gems deal.
void DailyDealItem::AfterRead()
{
    _itemType = ParseExactly(_dailyDealItemTypeName, DailyDealItemType::GemItem);
    _priceType = ParseExactly(_priceItemIdName, ItemId::Undefined);
    _itemRarity = ParseExactly(_itemRarityName, Rarity::Common);
    _minRequiredScene = ParseExactly(_minRequiredSceneName, Scene::PersistentScene);
}

bool DailyDealItem::IsUsable() const
{
    // An unknown rarity name has already become Common, so only Unset given by name fails here,
    // and only for equipment.
    const bool hasRarity = _itemType != DailyDealItemType::EquipmentItem || _itemRarity != Rarity::Unset;
    return _price >= 0 && _rewardCount >= 0 && hasRarity;
}

void DailyDealsInfo::Describe(Fields& fields)
{
    fields.Optional("dailyDealItems", _dailyDealItems);
    fields.Optional("discountPercentagePool", _discountPercentagePool);
}

void DailyDealsInfo::AfterRead()
{
    // Entries are dropped before positions are recorded: losing the second of three moves the
    // third from index 2 to 1. The check needs the types that each deal's own AfterRead parses.
    std::erase_if(_dailyDealItems, [](const DailyDealItem& deal) {
        if (!deal.IsUsable()) {
            OrvoLogger::LogError(
                "Daily deal {} has a negative price or count, or no rarity, and is left out.", deal.Id());
        }
        return !deal.IsUsable();
    });
    std::erase_if(_discountPercentagePool, [](int percentage) {
        const bool isUsable = percentage >= 0 && percentage <= WholePercentage;
        if (!isUsable) {
            OrvoLogger::LogError("The daily deals leave out the discount of {}%.", percentage);
        }
        return !isUsable;
    });
    _slots.clear();
    _itemsById.clear();
    for (std::size_t index = 0; index < _dailyDealItems.size(); ++index) {
        const DailyDealItem& deal = _dailyDealItems[index];
        if (std::ranges::find(_slots, deal.Slot()) == _slots.end()) {
            _slots.push_back(deal.Slot());
        }
        // The first deal with an id keeps it for GetById; a later one stays in the list and can
        // still be drawn for its slot.
        if (!_itemsById.try_emplace(deal.Id(), index).second) {
            OrvoLogger::LogError("Duplicated id {} of daily deal.", deal.Id());
        }
    }
}

// The pointers lead into the list itself, so they hold only as long as it is unchanged.
std::vector<const DailyDealItem*> DailyDealsInfo::GetAllForSlot(int slot) const
{
    std::vector<const DailyDealItem*> deals;
    for (const DailyDealItem& deal : _dailyDealItems) {
        if (deal.Slot() == slot) {
            deals.push_back(&deal);
        }
    }
    return deals;
}

const DailyDealItem* DailyDealsInfo::GetById(int id) const
{
    const auto found = _itemsById.find(id);
    if (found == _itemsById.end()) {
        OrvoLogger::LogError("Daily deal config with id {} was not found.", id);
        return nullptr;
    }
    return &_dailyDealItems[found->second];
}

DailyDealsRemoteSettings::DailyDealsRemoteSettings()
    : _config(PlexoraConfig::Parse<DailyDealsInfo>(&RemoteGameConfig::DailyDeals))
{
}

}
