#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {

/// Pictures for "some item of this kind", where a reward has not been drawn yet.
class IconsCollection {
public:
    void Describe(Fields& fields);

    /// Empty, with an error in the log, for a category that has none.
    [[nodiscard]] Asset<Sprite> GetGenericIcon(ItemCategory category) const;
    [[nodiscard]] Asset<Sprite> GenericCraftableResourceIcon() const { return _craftableResource.Get(); }
    [[nodiscard]] Asset<Sprite> GenericNotCraftableResourceIcon() const { return _notCraftableResource.Get(); }

private:
    std::map<ItemCategory, LazyAsset<Sprite>> _genericIcons;
    LazyAsset<Sprite> _craftableResource;
    LazyAsset<Sprite> _notCraftableResource;
};

}
