/*
 * Picks the pictures of item cells in order of precedence: an item's own override, then its
 * category, and for some categories its rarity. The pictures of a rarity share one lookup, which
 * is told by a member pointer which of them to fetch.
 */
#include "game/items/catalogue/ItemBackgroundSettings.h"

namespace Dustreach {

void RarityBgInfo::Describe(Fields& fields)
{
    fields.Add("icon", icon);
    fields.Add("smallIcon", smallIcon);
    fields.Add("gradeIcon", gradeIcon);
    fields.Add("headerSprite", headerSprite);
    fields.Add("color", color);
}

void ItemBackgroundSettings::Describe(Fields& fields)
{
    fields.Add("commonResourceBg", _commonResourceBg);
    fields.Add("uniqueResourceBg", _uniqueResourceBg);
    fields.Add("legendaryResourceBg", _legendaryResourceBg);
    fields.Add("draftBg", _draftBg);
    fields.Optional("backgroundOverrides", _backgroundOverrides);
    fields.Add("slotSprites", _slotSprites);
    fields.Add("raritySprites", _raritySprites);
}

Asset<Sprite> ItemBackgroundSettings::GetBackgroundForCategory(ItemId id, ItemCategory category, Rarity rarity) const
{
    // This comes before the rarity too, so a piece of equipment with an override has the same
    // background in each rarity.
    if (const auto own = _backgroundOverrides.find(id); own != _backgroundOverrides.end()) {
        return own->second.Get();
    }
    switch (category) {
    case ItemCategory::Equipment:
    // Rarity matters for these two categories alone; the others ignore the argument.
    case ItemCategory::Material: return GetRarityBackground(rarity);
    case ItemCategory::Draft: return _draftBg.Get();
    case ItemCategory::UniqueResource:
    case ItemCategory::Cloth:
    case ItemCategory::Currency:
    case ItemCategory::Token: return _uniqueResourceBg.Get();
    case ItemCategory::Key: return _legendaryResourceBg.Get();
    // A category without a case of its own ends up here, with no error.
    default: return _commonResourceBg.Get();
    }
}

Asset<Sprite> ItemBackgroundSettings::GetSlotSprite(EquipmentSlot slot) const
{
    const auto found = _slotSprites.find(slot);
    return found == _slotSprites.end() ? nullptr : found->second.Get();
}

Asset<Sprite> ItemBackgroundSettings::Of(Rarity rarity, LazyAsset<Sprite> RarityBgInfo::*picture) const
{
    const auto found = _raritySprites.find(rarity);
    // `picture` names a field, not an object: given `&RarityBgInfo::gradeIcon`, this reads the
    // `gradeIcon` of the rarity that was found.
    return found == _raritySprites.end() ? nullptr : (found->second.*picture).Get();
}

}
