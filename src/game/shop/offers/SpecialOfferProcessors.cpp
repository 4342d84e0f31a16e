/*
 * Decides when each pop-up offer becomes due and whether it may show in the UI. The constructors
 * subscribe to session, booster or inventory events, and a handler whose conditions all hold marks
 * the offer pending in the shared saved data; the window opens only in a later `ShowOffer` call.
 * The shown count, which is raised by `SpecialOffersModel` and not here, is what stops an offer
 * from being marked again. The ticket packs also read each other's counts, so that a later pack
 * replaces an earlier one in the UI.
 */
#include "game/shop/offers/SpecialOfferProcessors.h"

#include "game/bridges/AdSettings.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersSettings.h"
#include "game/ui/shop/offers/SpecialOfferWindow.h"

namespace Dustreach {

using Gameplay::BoosterType;

SpecialOfferProcessor::SpecialOfferProcessor(
    const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product)
    : _context(context)
    , _offer(offer)
    , _product(product)
{
}

void SpecialOfferProcessor::ShowOffer(UIModel& ui)
{
    OpenWindow(ui);
}

void SpecialOfferProcessor::OpenWindow(UIModel& ui)
{
    // An offer whose card has nothing to show is never put in front of the player.
    if (!_context.settings.Local().SpecialOffers().Get(_offer)) {
        // Returning here doesn't keep the offer waiting: `SpecialOffersModel` has already cleared
        // its pending state and still counts it as shown.
        OrvoLogger::LogError("The special offer {} has no settings, so its window can't open.", _offer);
        return;
    }
    ui.ShowWindow<UI::SpecialOfferWindow>(this, ShowInHierarchyStrategy::OnTop, [this](UI::SpecialOfferWindow& window) {
        window.Init(Make<UI::SpecialOfferWindowViewModel>(
            *this, _offer, _context.ui, _context.gathering, _context.flying, _context.store, _context.settings));
    });
}

bool SpecialOfferProcessor::HasReachedTask(int number) const
{
    return _context.session.HasReachedTask(number);
}

bool SpecialOfferProcessor::Owns(StoreProductName product) const
{
    // Asks about non-consumable purchases; the ticket packs look up their own purchases with
    // `HasAlreadyPurchased` instead.
    return _context.store.WasNonConsumablePurchased(product);
}

NoAdsOfferProcessor::NoAdsOfferProcessor(const SpecialOfferContext& context)
    : SpecialOfferProcessor(context, SpecialOffer::NoAds, StoreProductName::NoAds)
{
    context.session.InterstitialEnded.Subscribe(this, &NoAdsOfferProcessor::HandleInterstitialEnded);
}

void NoAdsOfferProcessor::HandleInterstitialEnded()
{
    // Marking twice before the pop-up only sets the same flag again, and once the count is 1 this
    // stays closed. With a threshold of 8, an interstitial that ends during task 5 does nothing,
    // and the next one to end from task 8 on marks the offer.
    if (Shown() <= 0 && !Owns(StoreProductName::NoAds)
        && HasReachedTask(_context.settings.Remote().GetAdSettings().TaskToShowNoAds())) {
        MarkPending();
    }
}

void NoAdsOfferProcessor::ShowOffer(UIModel& ui)
{
    // The product may have been bought between the marking and the pop-up, since a pending offer
    // can wait for long and is kept in the save.
    if (!Owns(StoreProductName::NoAds)) {
        OpenWindow(ui);
    }
}

bool NoAdsOfferProcessor::CanShowInUI() const
{
    // True only after the pop-up was counted, and false again once the product is owned. The
    // threshold is read on each call, so a changed remote value takes effect here too.
    return Shown() != 0 && !Owns(StoreProductName::NoAds)
        && HasReachedTask(_context.settings.Remote().GetAdSettings().TaskToShowNoAds());
}

ToolBoosterOfferProcessor::ToolBoosterOfferProcessor(const SpecialOfferContext& context)
    : SpecialOfferProcessor(context, SpecialOffer::ToolDamageBoost, StoreProductName::ToolDamageBooster)
{
    context.boosters.BoosterStateChange.Subscribe(this, [this](BoosterType type, bool isActive) {
        // The activation count tells the first run from later ones: a run that ends with the count
        // at 1 marks the offer, and one that ends with it at 2 is ignored.
        if (type == BoosterType::ToolDamage && !isActive && Shown() <= 0
            && _context.boosters.GetActivatedCount(BoosterType::ToolDamage) == 1) {
            MarkPending();
        }
    });
}

void ToolBoosterOfferProcessor::ShowOffer(UIModel& ui)
{
    if (!Owns(StoreProductName::ToolDamageBooster)) {
        OpenWindow(ui);
    }
}

bool ToolBoosterOfferProcessor::CanShowInUI() const
{
    // Unlike the no-ads offer, this doesn't look at the shown count, so the button or card can
    // appear before the pop-up did.
    return !Owns(StoreProductName::ToolDamageBooster)
        && HasReachedTask(_context.settings.Remote().GetBoostersRemoteSettings().TaskToShowToolBoosterOffer());
}

TicketsPackOfferProcessor::TicketsPackOfferProcessor(
    const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product)
    : SpecialOfferProcessor(context, offer, product)
{
    // Without settings `_pack` stays empty, `GetResourcesPack` gives null, and the subclasses'
    // checks return before they mark anything.
    if (const ResourcesPackSettings* settings = context.settings.Remote().ResourcesPacks().Get(product)) {
        _pack.emplace(*settings, context.settings, context.inventory, context.statistics);
    } else {
        OrvoLogger::LogError("The special offer {} has no resources pack settings, so it is never offered.", offer);
    }
}

std::int64_t TicketsPackOfferProcessor::TicketsEverReceived() const
{
    // An inventory without a ticket entry counts as zero received, which is what pack one asks
    // for.
    const Ref<IItem> tickets = _context.inventory.Get(ItemId::SkipTimeTicket);
    return tickets ? tickets->TotalReceivedAmount() : 0;
}

TicketsPackOneOfferProcessor::TicketsPackOneOfferProcessor(const SpecialOfferContext& context)
    : TicketsPackOfferProcessor(context, SpecialOffer::TicketsPack1, StoreProductName::TicketsPack1)
{
    context.session.CurrentTaskChanged.Subscribe(
        this, [this](Gameplay::Task&, Gameplay::Task* task) { HandleTaskChanged(task); });
}

void TicketsPackOneOfferProcessor::HandleTaskChanged(Gameplay::Task* task)
{
    if (!task || !_pack) {
        return;
    }
    // The total ever received is tested and not the balance, so a player who has spent every
    // ticket doesn't qualify. A no-ads owner is left to packs two and three, which require that
    // ownership.
    if (_context.session.CurrentAbsoluteTaskNumber() >= _context.settings.Remote().Shop().TaskToShowTicketsOffer1()
        && Shown() <= 0 && TicketsEverReceived() == 0 && !Owns(StoreProductName::NoAds)
        && !_context.store.HasAlreadyPurchased(StoreProductName::TicketsPack1)) {
        MarkPending();
    }
}

bool TicketsPackOneOfferProcessor::CanShowInUI() const
{
    // Once pack two or three has been counted as shown, this one is withdrawn even if it was never
    // bought.
    return Shown() > 0 && !_context.store.HasAlreadyPurchased(StoreProductName::TicketsPack1)
        && ShownOf(SpecialOffer::TicketsPack2) <= 0 && ShownOf(SpecialOffer::TicketsPack3) <= 0;
}

TicketsPackRefillOfferProcessor::TicketsPackRefillOfferProcessor(
    const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product)
    : TicketsPackOfferProcessor(context, offer, product)
{
    // Both triggers are needed: a task change can pass the threshold, while an item change can
    // bring the balance to zero. `Check` isn't called directly from this constructor, because
    // `Threshold` and `FitsTicketsReceived` are still pure virtual until the derived object is
    // built.
    context.session.CurrentTaskChanged.Subscribe(this, [this] { Check(); });
    context.inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == ItemId::SkipTimeTicket) {
            Check();
        }
    });
}

int TicketsPackRefillOfferProcessor::NoAdsTickets() const
{
    return _context.settings.Remote().GetAdSettings().NoAdsTicketsReward();
}

void TicketsPackRefillOfferProcessor::Check()
{
    if (!_pack) {
        return;
    }
    // The two subclasses split players by the total received, so at most one of them fits at a
    // time. With a no-ads reward of 20, a player with no tickets left gets pack two after
    // receiving 20 in total, and pack three after 21.
    if (_context.session.CurrentTask() && _context.session.CurrentAbsoluteTaskNumber() >= Threshold() && Shown() <= 0
        && FitsTicketsReceived(TicketsEverReceived()) && _context.inventory.AmountOf(ItemId::SkipTimeTicket) == 0
        && Owns(StoreProductName::NoAds) && !_context.store.HasAlreadyPurchased(ProductName())) {
        MarkPending();
    }
}

TicketsPackTwoOfferProcessor::TicketsPackTwoOfferProcessor(const SpecialOfferContext& context)
    : TicketsPackRefillOfferProcessor(context, SpecialOffer::TicketsPack2, StoreProductName::TicketsPack2)
{
}

int TicketsPackTwoOfferProcessor::Threshold() const
{
    return _context.settings.Remote().Shop().TaskToShowTicketsOffer2();
}

bool TicketsPackTwoOfferProcessor::CanShowInUI() const
{
    return Shown() > 0 && !_context.store.HasAlreadyPurchased(StoreProductName::TicketsPack2)
        && ShownOf(SpecialOffer::TicketsPack3) <= 0;
}

TicketsPackThreeOfferProcessor::TicketsPackThreeOfferProcessor(const SpecialOfferContext& context)
    : TicketsPackRefillOfferProcessor(context, SpecialOffer::TicketsPack3, StoreProductName::TicketsPack3)
{
}

int TicketsPackThreeOfferProcessor::Threshold() const
{
    return _context.settings.Remote().Shop().TaskToShowTicketsOffer3();
}

bool TicketsPackThreeOfferProcessor::CanShowInUI() const
{
    // No later pack replaces this one, so once shown only its purchase takes it away.
    return Shown() > 0 && !_context.store.HasAlreadyPurchased(StoreProductName::TicketsPack3);
}

}
