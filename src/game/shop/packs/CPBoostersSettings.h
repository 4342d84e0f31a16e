/*
 * Holds, as plain settings data, a list of entries that each tie a store product to the name, icon
 * and background it is presented with.
 */
#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {

struct CPBoosterSettings {
    StoreProductName resourcePackProductName = StoreProductName::NoAds;
    std::string name;
    LazyAsset<Sprite> icon;
    LazyAsset<Sprite> background;
    Color backgroundDecorationColor;

    // These strings name the fields in the settings data, so they must stay in step with it when a
    // member is renamed.
    void Describe(Fields& fields)
    {
        fields.Add("resourcePackProductName", resourcePackProductName);
        fields.Add("name", name);
        fields.Add("icon", icon);
        fields.Add("background", background);
        fields.Add("backgroundDecorationColor", backgroundDecorationColor);
    }
};

/// The combat-power packs, in the order in which they are offered.
struct CPBoostersSettings {
    std::vector<CPBoosterSettings> boosters;

    void Describe(Fields& fields) { fields.Add("boosters", boosters); }
};

}
