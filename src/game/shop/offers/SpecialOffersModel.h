#pragma once

#include "game/models/ModelBase.h"
#include "game/shop/offers/SpecialOfferProcessors.h"

namespace Dustreach {
class SceneSwitchingModel;
class ScenesModel;
class TimeModel;
}

namespace Dustreach {

/// The pop-up offers. Each waits for the moment that it fits, and then for the game to be quietly on its gameplay
/// screen outside the prison; each pops up once in a player's progress.
class SpecialOffersModel final : public ModelBase {
public:
    SpecialOffersModel(UIModel& ui, SettingsModel& settings, StoreModel& store, Gameplay::BoostersModel& boosters,
        Gameplay::GameplaySessionModel& session, Gameplay::CharacterGatheringModel& gathering, ScenesModel& scenes,
        SceneSwitchingModel& switching, TimeModel& time, FlyingResourcesFacadeModel& flying, InventoryModel& inventory,
        IStatisticsStorage& statistics);

    /// After the offer's `ShowOffer` ran, also when that opened nothing.
    Event<SpecialOffer> OfferShown;

    /// Null, with an error in the log, for an offer without a processor.
    [[nodiscard]] ISpecialOfferInfo* GetSpecialOfferInfo(SpecialOffer offer) const;
    [[nodiscard]] bool CanShowInUI(SpecialOffer offer) const;
    [[nodiscard]] StoreProductName GetProductNameFromOffer(SpecialOffer offer) const;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

private:
    void CreateProcessors();
    [[nodiscard]] ISpecialOffersProcessor* Find(SpecialOffer offer) const;
    [[nodiscard]] bool IsStateReadyForOffer() const;
    [[nodiscard]] bool HasAnyPendingOffers() const;
    void ShowNextOffer();

    UIModel& _ui;
    ScenesModel& _scenes;
    SceneSwitchingModel& _switching;
    SpecialOffersModelData _data;
    SpecialOfferContext _context;
    std::vector<std::pair<SpecialOffer, Ref<SpecialOfferProcessor>>> _offerProcessors;
};

}
