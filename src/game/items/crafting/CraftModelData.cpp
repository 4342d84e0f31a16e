/*
 * Saves and loads the batches and crafted counts of one scene as JSON, under a key for each
 * workshop and each product. The constructor takes the ids from the workshop list and registers
 * their keys, DataLoaded reads those keys back, and PrepareUpdatesToSave writes the current
 * values. All three build keys with KeyOf, so the names agree.
 */
#include "game/items/crafting/CraftModelData.h"

#include "game/items/crafting/IWorkshop.h"
#include "game/models/saving/LocationFields.h"

namespace Dustreach {

namespace {

struct CraftedItemsCountSerializable {
    ItemId itemId = ItemId::Undefined;
    int count = 0;

    void Describe(Fields& fields)
    {
        fields.Add("_itemId", itemId);
        fields.Add("_count", count);
    }
};

}

CraftModelData::CraftModelData(Scene scene, const std::vector<Ref<IWorkshop>>& workshops)
    : ModelDataBase(DataGroup::CraftModel)
    , _scene(scene)
{
    for (const Ref<IWorkshop>& workshop : workshops) {
        _workshops.push_back(workshop->GetWorkshopId());
        AddKey(KeyOf(workshop->GetWorkshopId()));
        // Several workshops may make the same product, and its key is to be added only once.
        if (_products.insert(workshop->WorkshopProduct()).second) {
            AddKey(KeyOf(workshop->WorkshopProduct()));
        }
    }
}

std::string CraftModelData::KeyOf(WorkshopId workshop) const
{
    // The enum's number goes into the key, so renumbering WorkshopId would cut existing saves off
    // from their workshops.
    return fmt::format("{}{}", LocationFields::Prefix(LocationFields::Workshop, _scene), static_cast<int>(workshop));
}

std::string CraftModelData::KeyOf(ItemId product) const
{
    return fmt::format("{}{}", LocationFields::Prefix(LocationFields::Crafted, _scene), static_cast<int>(product));
}

void CraftModelData::DataLoaded(const SavedValues& values)
{
    craftingItems.clear();
    for (const WorkshopId workshop : _workshops) {
        const auto batch = Make<CraftingItemSerializable>();
        if (FromJsonText(GetString(values, KeyOf(workshop)), *batch) && batch->GetItemId() != ItemId::Undefined) {
            craftingItems[workshop] = batch;
        }
    }

    craftedCount.clear();
    for (const ItemId product : _products) {
        // The key names the product: a count that names another can't be read, and would be kept under another key.
        if (CraftedItemsCountSerializable saved;
            FromJsonText(GetString(values, KeyOf(product)), saved) && saved.itemId == product) {
            craftedCount[saved.itemId] = saved.count;
        }
    }
}

void CraftModelData::PrepareUpdatesToSave()
{
    for (const WorkshopId workshop : _workshops) {
        const auto batch = craftingItems.find(workshop);
        // An idle workshop is written too: skipping it would leave a claimed batch in the save, to
        // come back at the next load.
        AddUpdate(KeyOf(workshop), batch == craftingItems.end() ? std::string() : ToJsonText(*batch->second));
    }
    for (const auto& [product, count] : craftedCount) {
        AddUpdate(KeyOf(product), CraftedItemsCountSerializable{product, count});
    }
}

}
