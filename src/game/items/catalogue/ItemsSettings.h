/*
 * Owns the item definitions in typed lists and offers them by id, by kind or as a whole. The lists
 * hold the objects; the two indexes and the equipment list hold plain pointers into them. Content
 * fills the lists through Describe, AfterRead builds the pointers, and callers get const access
 * from then on.
 */
#pragma once

#include "game/items/catalogue/GatheringToolLadder.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

/// The item catalogue. Definitions are shared, never copied: every item object refers to its entry here.
class ItemsSettings {
public:
    ItemsSettings() = default;
    // A copy would have pointers into the lists of the object it was copied from, and they would
    // dangle once that one is gone.
    ItemsSettings(const ItemsSettings&) = delete;
    ItemsSettings& operator=(const ItemsSettings&) = delete;

    void Describe(Fields& fields);
    // Has to run after each read of the lists, since a list that is filled anew may move its
    // elements.
    void AfterRead();

    /// Null, with an error in the log, for an id that has no definition.
    [[nodiscard]] const ItemSettings* Get(ItemId id) const;
    /// Quietly null when there is no definition of that kind.
    template <class T = ItemSettings>
    [[nodiscard]] const T* Find(ItemId id) const
    {
        const auto found = _allItems.find(id);
        // The cast checks the real type: asking for GunSettings with an outfit's id gives null,
        // while asking for GatheringToolItemSettings also finds a flamethrower, which derives from
        // it.
        return found == _allItems.end() ? nullptr : dynamic_cast<const T*>(found->second);
    }
    /// `Undefined`, and an empty sprite, for an id that has no definition.
    [[nodiscard]] ItemCategory CategoryOf(ItemId id) const;
    [[nodiscard]] Asset<Sprite> IconOf(ItemId id) const;

    /// List by list.
    [[nodiscard]] const std::vector<const ItemSettings*>& All() const { return _all; }
    [[nodiscard]] const std::map<ItemId, const ItemSettings*>& AllDictionary() const { return _allItems; }
    /// The outfits, then the guns.
    [[nodiscard]] const std::vector<const EquipmentSettings*>& Equipment() const { return _equipment; }

    [[nodiscard]] const std::vector<ResourceSettings>& Resources() const { return _resources; }
    [[nodiscard]] const std::vector<UniqueResourceSettings>& UniqueResources() const { return _uniqueResources; }
    [[nodiscard]] const std::vector<ClothSettings>& Cloth() const { return _cloth; }
    /// By level, from 0.
    [[nodiscard]] const std::vector<GatheringToolItemSettings>& GatheringTools() const { return _gatheringTools; }
    [[nodiscard]] const std::vector<FlamethrowerItemSettings>& FlameThrowers() const { return _flameThrowers; }
    [[nodiscard]] const std::vector<GunSettings>& Guns() const { return _guns; }
    [[nodiscard]] const std::vector<OutfitSettings>& Outfits() const { return _outfits; }
    [[nodiscard]] const std::vector<DraftSettings>& Drafts() const { return _drafts; }
    [[nodiscard]] const std::vector<CurrencySettings>& Currencies() const { return _currencies; }
    [[nodiscard]] const std::vector<TokenSettings>& Tokens() const { return _tokens; }
    [[nodiscard]] const std::vector<EquipmentMaterialSettings>& Materials() const { return _materials; }
    [[nodiscard]] const std::vector<StoryItemSettings>& StoryItems() const { return _storyItems; }
    [[nodiscard]] const std::vector<KeySettings>& Keys() const { return _keys; }

private:
    template <class Kind>
    void Index(std::vector<Kind>& definitions, ItemCategory category);

    std::vector<ResourceSettings> _resources;
    std::vector<UniqueResourceSettings> _uniqueResources;
    std::vector<ClothSettings> _cloth;
    // The rules from which AfterRead makes _gatheringTools; without them that list is empty.
    std::optional<GatheringToolLadder> _toolLadder;
    std::vector<GatheringToolItemSettings> _gatheringTools;
    std::vector<FlamethrowerItemSettings> _flameThrowers;
    std::vector<GunSettings> _guns;
    std::vector<OutfitSettings> _outfits;
    std::vector<DraftSettings> _drafts;
    std::vector<CurrencySettings> _currencies;
    std::vector<TokenSettings> _tokens;
    std::vector<EquipmentMaterialSettings> _materials;
    std::vector<StoryItemSettings> _storyItems;
    std::vector<KeySettings> _keys;

    // In the order of the Index calls in AfterRead, so flamethrowers come last and not beside the
    // other tools.
    std::vector<const ItemSettings*> _all;
    // Has one entry for each element of _all, since Index refuses a repeated id.
    std::map<ItemId, const ItemSettings*> _allItems;
    std::vector<const EquipmentSettings*> _equipment;
};

}
