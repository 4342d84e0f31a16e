#pragma once

#include "engine/core/Color.h"
#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/shop/offers/SpecialOffer.h"

namespace Dustreach {

/// How one offer's card looks, and what it says. The tool offer's title and description may hold {0}, the booster's
/// multiplier.
struct SpecialOfferSettings {
    SpecialOffer type = SpecialOffer::NoAds;
    LazyAsset<Sprite> background;
    LazyAsset<Sprite> headerBg;
    LazyAsset<Sprite> infoBoxBg;
    Color decorColor;
    std::string title;
    std::string subTitle;
    std::string description;

    void Describe(Fields& fields);
};

struct SpecialOffersSettings {
    std::vector<SpecialOfferSettings> specialOffers;

    void Describe(Fields& fields) { fields.Add("specialOffers", specialOffers); }
    /// The first entry of that offer; null when there is none.
    [[nodiscard]] const SpecialOfferSettings* Get(SpecialOffer offer) const;
};

}
