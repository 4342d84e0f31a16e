#pragma once

#include "game/models/ModelDataBase.h"
#include "game/shop/offers/SpecialOffer.h"

namespace Dustreach {

/// How often each offer has popped up, and which wait to pop up. Every gameplay state shares the group.
class SpecialOffersModelData final : public ModelDataBase {
public:
    SpecialOffersModelData();

    [[nodiscard]] bool IsOfferPending(SpecialOffer offer) const { return _offersPending.at(offer); }
    void SetOfferPendingState(SpecialOffer offer, bool isPending);
    [[nodiscard]] int GetShownOffersCount(SpecialOffer offer) const { return _offersShown.at(offer); }
    void IncreaseShownOffersCounter(SpecialOffer offer);

    [[nodiscard]] static std::string GetShownKey(SpecialOffer offer);
    [[nodiscard]] static std::string GetPendingKey(SpecialOffer offer);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    std::vector<SpecialOffer> _offers;
    std::map<SpecialOffer, int> _offersShown;
    std::map<SpecialOffer, bool> _offersPending;
    bool _isDirty = false;
};

}
