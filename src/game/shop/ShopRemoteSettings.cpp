#include "game/shop/ShopRemoteSettings.h"

namespace Dustreach {

void ProductRewards::Row::Describe(Fields& fields)
{
    fields.Add("reward", reward);
    fields.Add("productId", productId);
}

int ProductRewards::GetReward(std::string_view productId) const
{
    const auto found = std::ranges::find(_rows, productId, &Row::productId);
    return found == _rows.end() ? 0 : found->reward;
}

void GemsConfig::Describe(Fields& fields)
{
    fields.Add("storeGemRewards", _rows);
}

void TicketsConfig::Describe(Fields& fields)
{
    fields.Add("storeTicketRewards", _rows);
}

void ItemForGemsSettings::Describe(Fields& fields)
{
    fields.Add("itemId", itemId);
    fields.Add("count", count);
    fields.Add("priceInGemsPerUnit", priceInGemsPerUnit);
}

void ItemsForGemsSettings::Describe(Fields& fields)
{
    fields.Add("itemsForGems", _itemsForGems);
}

const ItemForGemsSettings* ItemsForGemsSettings::Get(ItemId id) const
{
    const auto found = std::ranges::find(_itemsForGems, id, &ItemForGemsSettings::itemId);
    return found == _itemsForGems.end() ? nullptr : &*found;
}

ShopRemoteSettings::ShopRemoteSettings()
    : _gems(PlexoraConfig::Parse<GemsConfig>(&RemoteGameConfig::shopGemRewards))
    , _tickets(PlexoraConfig::Parse<TicketsConfig>(&RemoteGameConfig::shopTicketRewards))
    , _itemsForGems(PlexoraConfig::Parse<ItemsForGemsSettings>(&RemoteGameConfig::itemsForGems))
{
}

}
