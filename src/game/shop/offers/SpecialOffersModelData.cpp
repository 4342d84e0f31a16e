/*
 * Keeps a shown count and a pending flag for each offer and moves them to and from the save under
 * keys built from the offer's number. The constructor fills both maps for every enum value, which
 * the `at` lookups elsewhere rely on, as they throw for a missing entry.
 */
#include "game/shop/offers/SpecialOffersModelData.h"

namespace Dustreach {

SpecialOffersModelData::SpecialOffersModelData()
    : ModelDataBase(DataGroup::SpecialOffersModel)
    , _offers(EnumValues<SpecialOffer>())
{
    for (const SpecialOffer offer : _offers) {
        _offersShown[offer] = 0;
        _offersPending[offer] = false;
        AddKey(GetShownKey(offer));
        AddKey(GetPendingKey(offer));
    }
}

void SpecialOffersModelData::SetOfferPendingState(SpecialOffer offer, bool isPending)
{
    _offersPending.at(offer) = isPending;
    _isDirty = true;
}

void SpecialOffersModelData::IncreaseShownOffersCounter(SpecialOffer offer)
{
    ++_offersShown.at(offer);
    _isDirty = true;
}

std::string SpecialOffersModelData::GetShownKey(SpecialOffer offer)
{
    // The number is the enum's value, so `TicketsPack2` is stored as `SpecialOffersShownPrefix_3`.
    // Renumbering the enum would attach saved counts to other offers.
    return fmt::format("SpecialOffersShownPrefix_{}", static_cast<int>(offer));
}

std::string SpecialOffersModelData::GetPendingKey(SpecialOffer offer)
{
    return fmt::format("SpecialOffersPendingPrefix_{}", static_cast<int>(offer));
}

void SpecialOffersModelData::DataLoaded(const SavedValues& values)
{
    // Replaces whatever was in memory. An offer that was still waiting when the game was saved is
    // pending again.
    for (const SpecialOffer offer : _offers) {
        _offersShown[offer] = GetInt(values, GetShownKey(offer));
        _offersPending[offer] = GetBool(values, GetPendingKey(offer));
    }
}

void SpecialOffersModelData::PrepareUpdatesToSave()
{
    // A collection for the cloud takes every key and leaves the mark, so that the next local save still writes them.
    if (!TakeChange(_isDirty)) {
        return;
    }
    // One flag covers the whole group, so a single change writes both values of every offer.
    for (const SpecialOffer offer : _offers) {
        AddUpdate(GetShownKey(offer), _offersShown.at(offer));
        AddUpdate(GetPendingKey(offer), _offersPending.at(offer));
    }
}

}
