/*
 * Owns the offer processors and their saved state, and brings pending offers to the screen one at
 * a time. Processors mark offers pending in `_data`, which they reach through the shared context;
 * window events and the one-second tick then look for a quiet moment and call `ShowNextOffer`.
 * That clears the mark, lets the processor open its window, raises the shown count and announces
 * the offer. The remaining queries look a processor up by its offer and pass the question on.
 */
#include "game/shop/offers/SpecialOffersModel.h"

#include "game/flow/Game.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindow.h"

namespace Dustreach {

SpecialOffersModel::SpecialOffersModel(UIModel& ui, SettingsModel& settings, StoreModel& store,
    Gameplay::BoostersModel& boosters, Gameplay::GameplaySessionModel& session,
    Gameplay::CharacterGatheringModel& gathering, ScenesModel& scenes, SceneSwitchingModel& switching, TimeModel& time,
    FlyingResourcesFacadeModel& flying, InventoryModel& inventory, IStatisticsStorage& statistics)
    : _ui(ui)
    , _scenes(scenes)
    , _switching(switching)
    , _context{.data = _data,
          .ui = ui,
          .settings = settings,
          .store = store,
          .boosters = boosters,
          .session = session,
          .gathering = gathering,
          .flying = flying,
          .inventory = inventory,
          .statistics = statistics}
{
    // Needs `_context` to be complete, because each processor copies it and subscribes to its
    // models while being made. The copies hold references, so they all work on the one `_data`.
    CreateProcessors();
    const auto handleWindowChange = [this] {
        if (HasAnyPendingOffers() && IsStateReadyForOffer()) {
            ShowNextOffer();
        }
    };
    ui.Events().UIEntityShowingCompleted.Subscribe(this, handleWindowChange);
    ui.Events().UIEntityHidingCompleted.Subscribe(this, handleWindowChange);
    // Pauses, scene switches and new marks can come and go without a window event, so the tick
    // catches what the window handlers miss. With nothing pending, `ShowNextOffer` runs through
    // the list and does nothing.
    time.SecondsTick.Subscribe(this, [this] {
        if (IsStateReadyForOffer()) {
            ShowNextOffer();
        }
    });
}

void SpecialOffersModel::CreateProcessors()
{
    _offerProcessors.clear();
    // The enum's order becomes the list's order, and so the priority in which `ShowNextOffer`
    // takes pending offers. A value without a case leaves `processor` null and gets no entry.
    for (const SpecialOffer offer : EnumValues<SpecialOffer>()) {
        Ref<SpecialOfferProcessor> processor;
        switch (offer) {
        case SpecialOffer::NoAds: processor = Make<NoAdsOfferProcessor>(_context); break;
        case SpecialOffer::ToolDamageBoost: processor = Make<ToolBoosterOfferProcessor>(_context); break;
        case SpecialOffer::TicketsPack1: processor = Make<TicketsPackOneOfferProcessor>(_context); break;
        case SpecialOffer::TicketsPack2: processor = Make<TicketsPackTwoOfferProcessor>(_context); break;
        case SpecialOffer::TicketsPack3: processor = Make<TicketsPackThreeOfferProcessor>(_context); break;
        }
        if (!processor) {
            OrvoLogger::LogError("{} processor is not implemented", offer);
            continue;
        }
        _offerProcessors.emplace_back(offer, std::move(processor));
    }
}

ISpecialOffersProcessor* SpecialOffersModel::Find(SpecialOffer offer) const
{
    const auto found = std::ranges::find(_offerProcessors, offer, &decltype(_offerProcessors)::value_type::first);
    return found == _offerProcessors.end() ? nullptr : found->second.Get();
}

ISpecialOfferInfo* SpecialOffersModel::GetSpecialOfferInfo(SpecialOffer offer) const
{
    ISpecialOffersProcessor* processor = Find(offer);
    if (!processor) {
        OrvoLogger::LogError("Special offer info wasn't found for {}.", offer);
    }
    return processor;
}

bool SpecialOffersModel::CanShowInUI(SpecialOffer offer) const
{
    const ISpecialOffersProcessor* processor = Find(offer);
    return processor && processor->CanShowInUI();
}

StoreProductName SpecialOffersModel::GetProductNameFromOffer(SpecialOffer offer) const
{
    if (const ISpecialOffersProcessor* processor = Find(offer)) {
        return processor->ProductName();
    }
    OrvoLogger::LogError("Could not find product name for offer {}", offer);
    return StoreProductName::None;
}

bool SpecialOffersModel::IsStateReadyForOffer() const
{
    // Window commands that are still queued could put another window on top, so the top window is
    // only judged once they have run.
    if (Game::IsPaused() || _switching.IsSwitchingInProgress() || !_ui.AreAllWindowsCommandsExecuted()) {
        return false;
    }
    const UIEntity* top = _ui.GetWindowOnTop();
    return top && dynamic_cast<const UI::GameplayWindow*>(top) && _scenes.CurrentScene() != Scene::PrisonScene;
}

bool SpecialOffersModel::HasAnyPendingOffers() const
{
    return std::ranges::any_of(
        _offerProcessors, [this](const auto& entry) { return _data.IsOfferPending(entry.first); });
}

void SpecialOffersModel::ShowNextOffer()
{
    // Takes the first pending offer and returns. If the no-ads offer and ticket pack one both
    // wait, no-ads goes first and the pack stays pending for a later event or tick. Callers must
    // have checked `IsStateReadyForOffer`.
    for (const auto& [offer, processor] : _offerProcessors) {
        if (!_data.IsOfferPending(offer)) {
            continue;
        }
        // A declined pop-up counts as shown, so that it never comes back.
        _data.SetOfferPendingState(offer, false);
        // The extra reference keeps the processor alive through its own call, whatever happens to
        // the list meanwhile.
        const Ref<SpecialOfferProcessor> held = processor;
        held->ShowOffer(_ui);
        _data.IncreaseShownOffersCounter(offer);
        OfferShown.Raise(offer);
        return;
    }
}

void SpecialOffersModel::Dispose()
{
    // Ending the model's own subscriptions first means that no tick or window event can show an
    // offer while the processors are being disposed of.
    EndSubscriptions();
    for (const auto& [offer, processor] : _offerProcessors) {
        processor->Dispose();
    }
}

}
