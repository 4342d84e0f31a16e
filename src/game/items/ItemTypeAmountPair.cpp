/*
 * Keeps item amounts as a list that is searched from the front, and reads that list from either of
 * two JSON shapes while writing only one.
 */
#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

void ItemTypeAmountPair::Describe(Fields& fields)
{
    fields.Add("_id", id);
    fields.Add("_amount", amount);
}

void AddAmount(ItemAmounts& amounts, ItemId id, int amount)
{
    // Adding 5 Wood to {Wood 10, Nail 4} gives {Wood 15, Nail 4}. If an item is listed twice, only
    // its first entry grows, which is also the one `AmountOf` reads.
    const auto listed = std::ranges::find(amounts, id, &ItemTypeAmountPair::id);
    if (listed == amounts.end()) {
        amounts.push_back({id, amount});
    } else {
        listed->amount += amount;
    }
}

int AmountOf(const ItemAmounts& amounts, ItemId id)
{
    const auto listed = std::ranges::find(amounts, id, &ItemTypeAmountPair::id);
    return listed == amounts.end() ? 0 : listed->amount;
}

void ResourceSerializable::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("amount", amount);
}

}

namespace Engine {

using Dustreach::ItemAmounts;

void Codec<ItemAmounts>::Read(ItemAmounts& amounts, const Json& json, Reader& reader)
{
    if (!json.IsObject()) {
        // The list gets its full size first, so that each pair can be read into its own place.
        ReadList(
            json, reader, [&](std::size_t size) { amounts = ItemAmounts(size); },
            [&](std::size_t index, const Json& pair) {
                Codec<ItemAmounts::value_type>::Read(amounts[index], pair, reader);
            });
        return;
    }
    std::vector<std::pair<Dustreach::ItemId, int>> table;
    Codec<decltype(table)>::Read(table, json, reader);
    // Entries are appended below, so without this the old ones would stay in front.
    amounts.clear();
    for (const auto& [id, amount] : table) {
        amounts.push_back({id, amount});
    }
}

Json Codec<ItemAmounts>::Write(const ItemAmounts& amounts)
{
    Json list = Json::MakeArray();
    for (const auto& pair : amounts) {
        list.Add(ToJson(pair));
    }
    return list;
}

}
