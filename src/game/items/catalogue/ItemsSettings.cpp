/*
 * Reads the item catalogue from content and builds the indexes that lookups by id run on. Describe
 * fills a typed list for each kind of item; AfterRead then expands the tool ladder, stamps each
 * definition with its category and points the shared indexes at the list elements. Lookups find
 * items only once AfterRead has run, and the pointers hold only while the lists stay unchanged.
 */
#include "game/items/catalogue/ItemsSettings.h"

namespace Dustreach {

void ItemsSettings::Describe(Fields& fields)
{
    fields.Optional("resources", _resources);
    fields.Optional("uniqueResources", _uniqueResources);
    fields.Optional("cloth", _cloth);
    fields.Optional("gatheringTools", _toolLadder);
    fields.Optional("flameThrowers", _flameThrowers);
    fields.Optional("guns", _guns);
    fields.Optional("outfits", _outfits);
    fields.Optional("drafts", _drafts);
    fields.Optional("currencies", _currencies);
    fields.Optional("tokens", _tokens);
    fields.Optional("materials", _materials);
    fields.Optional("storyItems", _storyItems);
    fields.Optional("keys", _keys);
}

void ItemsSettings::AfterRead()
{
    // Must come before the Index calls, which take the addresses of these elements: assigning the
    // vector later would leave dangling pointers.
    _gatheringTools = _toolLadder ? _toolLadder->Expand() : std::vector<GatheringToolItemSettings>();

    // A second read would otherwise meet its own ids again and throw in Index, and the old entries
    // would point at replaced elements.
    _all.clear();
    _allItems.clear();
    Index(_resources, ItemCategory::Resource);
    Index(_uniqueResources, ItemCategory::UniqueResource);
    Index(_cloth, ItemCategory::Cloth);
    Index(_gatheringTools, ItemCategory::GatheringTool);
    Index(_guns, ItemCategory::Equipment);
    Index(_outfits, ItemCategory::Equipment);
    Index(_drafts, ItemCategory::Draft);
    Index(_currencies, ItemCategory::Currency);
    Index(_tokens, ItemCategory::Token);
    Index(_materials, ItemCategory::Material);
    Index(_storyItems, ItemCategory::StoryItem);
    Index(_keys, ItemCategory::Key);
    Index(_flameThrowers, ItemCategory::FlameThrower);

    _equipment.clear();
    for (const OutfitSettings& outfit : _outfits) {
        _equipment.push_back(&outfit);
    }
    for (const GunSettings& gun : _guns) {
        _equipment.push_back(&gun);
    }
}

template <class Kind>
void ItemsSettings::Index(std::vector<Kind>& definitions, ItemCategory category)
{
    for (ItemSettings& definition : definitions) {
        definition.category = category;
        // The map is shared by all the lists, so an id that is in both the guns and the outfits
        // throws too.
        if (!_allItems.try_emplace(definition.id, &definition).second) {
            throw ContentError(fmt::format("expected each item once, and {} is there twice", definition.id));
        }
        _all.push_back(&definition);
    }
}

const ItemSettings* ItemsSettings::Get(ItemId id) const
{
    const ItemSettings* definition = Find(id);
    if (!definition) {
        OrvoLogger::LogError("There is no settings for item with id {}", id);
    }
    return definition;
}

ItemCategory ItemsSettings::CategoryOf(ItemId id) const
{
    const ItemSettings* definition = Get(id);
    return definition ? definition->category : ItemCategory::Undefined;
}

Asset<Sprite> ItemsSettings::IconOf(ItemId id) const
{
    const ItemSettings* definition = Get(id);
    return definition ? definition->icon.Get() : nullptr;
}

}
