/*
 * Names the fields of an offer's card for the settings data and finds the card for an offer.
 */
#include "game/shop/offers/SpecialOffersSettings.h"

namespace Dustreach {

void SpecialOfferSettings::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("background", background);
    fields.Add("headerBg", headerBg);
    fields.Add("infoBoxBg", infoBoxBg);
    fields.Add("decorColor", decorColor);
    fields.Add("title", title);
    fields.Optional("subTitle", subTitle);
    fields.Optional("description", description);
}

const SpecialOfferSettings* SpecialOffersSettings::Get(SpecialOffer offer) const
{
    const auto found = std::ranges::find(specialOffers, offer, &SpecialOfferSettings::type);
    // The pointer leads into the vector, so it holds only as long as that list isn't changed.
    return found == specialOffers.end() ? nullptr : &*found;
}

}
