/*
 * Holds the pictures of item cells and gives them out by item, slot or rarity. The getters for a
 * single rarity picture differ only in the field they name to `Of`, so they all treat an unlisted
 * rarity alike.
 */
#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/items/ItemId.h"
#include "game/items/equipment/EquipmentSlot.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {

/// How one rarity looks.
struct RarityBgInfo {
    /// Behind the item, behind its slot symbol, and behind its grade number.
    LazyAsset<Sprite> icon;
    LazyAsset<Sprite> smallIcon;
    LazyAsset<Sprite> gradeIcon;
    LazyAsset<Sprite> headerSprite;
    // No getter returns the colour by itself; it is reached through `RarityInfoDict`.
    Color color;

    void Describe(Fields& fields);
};

/// The pictures of item cells. What is not listed is quietly empty.
class ItemBackgroundSettings {
public:
    void Describe(Fields& fields);

    // The rarity counts only for equipment and materials that have no override.
    [[nodiscard]] Asset<Sprite> GetBackgroundForCategory(ItemId id, ItemCategory category, Rarity rarity) const;
    [[nodiscard]] Asset<Sprite> GetSlotSprite(EquipmentSlot slot) const;
    [[nodiscard]] Asset<Sprite> GetRarityBackground(Rarity rarity) const { return Of(rarity, &RarityBgInfo::icon); }
    [[nodiscard]] Asset<Sprite> GetSlotRarityBgSprite(Rarity rarity) const
    {
        return Of(rarity, &RarityBgInfo::smallIcon);
    }
    [[nodiscard]] Asset<Sprite> GetGradeRarityBgSprite(Rarity rarity) const
    {
        return Of(rarity, &RarityBgInfo::gradeIcon);
    }
    [[nodiscard]] Asset<Sprite> GetRarityHeaderSprite(Rarity rarity) const
    {
        return Of(rarity, &RarityBgInfo::headerSprite);
    }
    // This is a reference to the map itself, so it is good only while these settings exist.
    [[nodiscard]] const std::map<Rarity, RarityBgInfo>& RarityInfoDict() const { return _raritySprites; }

private:
    // Another sprite for each rarity needs a field, its line in `Describe` and a getter that
    // passes its address here. A field of another type, such as `color`, doesn't fit the pointer.
    [[nodiscard]] Asset<Sprite> Of(Rarity rarity, LazyAsset<Sprite> RarityBgInfo::*picture) const;

    LazyAsset<Sprite> _commonResourceBg;
    LazyAsset<Sprite> _uniqueResourceBg;
    LazyAsset<Sprite> _legendaryResourceBg;
    LazyAsset<Sprite> _draftBg;
    // Looked up before anything else, and may be left out of the content.
    std::map<ItemId, LazyAsset<Sprite>> _backgroundOverrides;
    std::map<EquipmentSlot, LazyAsset<Sprite>> _slotSprites;
    std::map<Rarity, RarityBgInfo> _raritySprites;
};

}
