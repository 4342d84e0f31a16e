/*
 * Moves the inventory between saved key-value pairs and live objects. The constructor registers
 * the keys, loading rebuilds equipment and stacks from their values, and saving writes back the
 * entries whose change mark is set. Each stack is one object shared by the map by id, the full
 * list and the list of its category, so a change made through one is seen through the others. The
 * catalogue decides which ids exist, and the three steps must agree on the key names.
 */
#include "game/items/InventoryModelData.h"

#include "game/items/ItemIdHelper.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

constexpr std::string_view AmountPrefix = "Resource_";
constexpr std::string_view TotalAmountPrefix = "ResourceTotalAmount_";
constexpr std::string_view EverCollectedPrefix = "ResourceEverCollected_";
constexpr std::string_view IsNewPrefix = "ResourceIsNew_";
// Both underscores are in players' saves.
constexpr std::string_view EquipmentPrefix = "EquipmentPrefix__";
constexpr const char* EquippedItemsKey = "EquippedItems";

std::string KeyOf(std::string_view prefix, ItemId id)
{
    // Uses the number of the id, not its name: Wood is 10, so its amount is kept under
    // "Resource_10". Renumbering an id would cut it off from its saved values.
    return fmt::format("{}{}", prefix, static_cast<int>(id));
}

}

InventoryModelData::InventoryModelData(const SettingsModel& settings)
    : ModelDataBase(DataGroup::InventoryModel)
    , _settings(settings)
    , _equipmentHolder(settings)
{
    const ItemsSettings& catalogue = settings.Local().Items();
    for (const ItemId id : ItemIdHelper::GetAllCommonItemIds(catalogue)) {
        for (const std::string_view prefix : {AmountPrefix, TotalAmountPrefix, EverCollectedPrefix, IsNewPrefix}) {
            AddKey(KeyOf(prefix, id));
        }
    }
    // All pieces of one definition share a single saved string, so one key for each id is enough
    // where a stack needs four.
    for (const EquipmentSettings* definition : catalogue.Equipment()) {
        AddKey(KeyOf(EquipmentPrefix, definition->id));
    }
    AddKey(EquippedItemsKey);
    Keep("WereInitialItemsGranted", wereInitialItemsGranted);
}

Ref<IItem> InventoryModelData::Add(ItemId id, int amount)
{
    if (const Ref<Item> item = FindCommon(id)) {
        item->Add(amount);
        return item;
    }
    // The id has no stack, so only equipment is left to create; anything else falls through to the
    // empty result.
    if (_settings.Local().Items().CategoryOf(id) == ItemCategory::Equipment) {
        return _equipmentHolder.CreateNewEquipment(id, {}, true, false);
    }
    return nullptr;
}

void InventoryModelData::Remove(ItemId id, int amount)
{
    // An id without a stack, equipment included, is passed over silently, so this takes no pieces
    // away.
    if (const Ref<Item> item = FindCommon(id)) {
        item->Remove(amount);
    }
}

void InventoryModelData::ResetTotalAmount(ItemId id)
{
    if (const Ref<Item> item = FindCommon(id)) {
        item->SetTotalReceivedAmount(0);
    }
}

Ref<Item> InventoryModelData::FindCommon(ItemId id) const
{
    const auto found = _commonItems.find(id);
    return found == _commonItems.end() ? nullptr : found->second;
}

const ItemList& InventoryModelData::ItemsOfCategory(ItemCategory category) const
{
    // The result is a reference, so the empty answer needs a list that outlives the call.
    static const ItemList none;
    const auto found = _itemsByCategory.find(category);
    return found == _itemsByCategory.end() ? none : found->second;
}

// Picks the class by category. The `dynamic_cast`s to a reference throw `std::bad_cast` when a
// definition's type doesn't fit its category, so a mismatch stops here; the unchecked cast in
// `Item::SettingsAs` relies on that.
Ref<Item> InventoryModelData::CreateItem(const ItemSettings& definition, ItemCounters counters) const
{
    const GatheringToolsSettings& tools = _settings.Local().GatheringTools();
    switch (definition.category) {
    case ItemCategory::Resource: return Make<Resource>(definition, counters);
    case ItemCategory::UniqueResource: return Make<UniqueResource>(definition, counters);
    case ItemCategory::Cloth: return Make<Cloth>(definition, counters);
    case ItemCategory::Token: return Make<Token>(definition, counters);
    case ItemCategory::StoryItem: return Make<StoryItem>(definition, counters);
    case ItemCategory::Key: return Make<Key>(definition, counters);
    case ItemCategory::Draft: return Make<Draft>(dynamic_cast<const DraftSettings&>(definition), counters);
    case ItemCategory::Material:
        return Make<EquipmentMaterial>(dynamic_cast<const EquipmentMaterialSettings&>(definition), counters);
    case ItemCategory::Currency:
        // Overrides what was loaded: a currency at 0 with no saved mark would otherwise start out
        // as new.
        counters.isNew = false;
        return Make<Currency>(dynamic_cast<const CurrencySettings&>(definition), counters);
    case ItemCategory::GatheringTool:
        return Make<GatheringTool>(dynamic_cast<const GatheringToolItemSettings&>(definition), counters,
            tools.GetSettingsForType(GatheringToolType::Main), _settings.Remote().Gathering());
    case ItemCategory::FlameThrower:
        return Make<FlameThrower>(dynamic_cast<const GatheringToolItemSettings&>(definition), counters,
            tools.GetSettingsForType(GatheringToolType::Flamethrower));
    // Both end in the exception below: equipment is kept as separate pieces in the holder, and an
    // undefined category has no class.
    case ItemCategory::Equipment:
    case ItemCategory::Undefined: break;
    }
    throw std::out_of_range(fmt::format("Items of category {} don't stack", definition.category));
}

void InventoryModelData::DataLoaded(const SavedValues& values)
{
    LoadEquipment(values);
    LoadCommonItems(values);
}

void InventoryModelData::LoadEquipment(const SavedValues& values)
{
    _equipmentHolder.ResetEquipmentData();
    for (const EquipmentSettings* definition : _settings.Local().Items().Equipment()) {
        _equipmentHolder.LoadItemsFromString(GetString(values, KeyOf(EquipmentPrefix, definition->id)));
    }
    // Read after the loop, when the pieces of every definition are already in the holder.
    _equipmentHolder.LoadEquippedFromString(GetString(values, EquippedItemsKey));
}

void InventoryModelData::LoadCommonItems(const SavedValues& values)
{
    // Loading may run again on the same object. Without clearing all three, the lists would keep
    // the old items beside their replacements.
    _commonItems.clear();
    _allItems.clear();
    _itemsByCategory.clear();

    const ItemsSettings& catalogue = _settings.Local().Items();
    // The lists take over the order of these ids, so their promised ascending order depends on the
    // helper.
    for (const ItemId id : ItemIdHelper::GetAllCommonItemIds(catalogue)) {
        const int amount = GetInt(values, KeyOf(AmountPrefix, id));
        // Where no new mark was saved, the amount decides: 0 makes the item new, 5 makes it
        // already seen.
        const Ref<Item> item = CreateItem(*catalogue.Get(id),
            {.amount = amount,
                .totalReceived = GetLong(values, KeyOf(TotalAmountPrefix, id)),
                .wasEverCollected = GetBool(values, KeyOf(EverCollectedPrefix, id)),
                .isNew = GetBool(values, KeyOf(IsNewPrefix, id), amount == 0)});
        _commonItems[id] = item;
        _allItems.push_back(item);
        _itemsByCategory[item->Category()].push_back(item);
    }
}

void InventoryModelData::PrepareUpdatesToSave()
{
    SaveCommonItems();
    SaveEquipment();
}

void InventoryModelData::SaveCommonItems()
{
    for (const auto& [id, item] : _commonItems) {
        // One mark covers all the counters of an item, so a change to any of them writes the four
        // values together.
        if (TakeChange(item->ChangeMark())) {
            AddUpdate(KeyOf(AmountPrefix, id), item->Amount());
            AddUpdate(KeyOf(TotalAmountPrefix, id), item->TotalReceivedAmount());
            AddUpdate(KeyOf(EverCollectedPrefix, id), item->WasEverCollected());
            AddUpdate(KeyOf(IsNewPrefix, id), item->IsNew());
        }
    }
}

void InventoryModelData::SaveEquipment()
{
    for (const EquipmentSettings* definition : _settings.Local().Items().Equipment()) {
        // The mark belongs to the definition, so a change to one piece rewrites the string of all
        // pieces with that id.
        if (TakeChange(_equipmentHolder.ChangeMarkOf(definition->id))) {
            AddUpdate(
                KeyOf(EquipmentPrefix, definition->id), _equipmentHolder.CreateItemListSaveString(definition->id));
        }
    }
    // What is worn has a mark and a key of its own, apart from the pieces.
    if (TakeChange(_equipmentHolder.EquippedChangeMark())) {
        AddUpdate(EquippedItemsKey, _equipmentHolder.CreateEquippedSaveString());
    }
}

}
