/*
 * Prepares what a special offer's card shows and carries out its purchase. Create refuses an offer
 * without settings; otherwise the constructor works out texts, price, items and bonus once, and
 * the card just reads them. A buy click stores where the bonus should fly and starts the purchase,
 * whose callback launches the flight and shows a message on success. The bonus amount and the
 * bonus view model are kept in step, so a card without a mark has nothing to fly.
 */
#include "game/ui/shop/offers/SpecialOfferViewModel.h"

#include "engine/widgets/RectTransform.h"
#include "framework/NumberFormats.h"
#include "game/bridges/AdSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersSettings.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

namespace Dustreach::UI {

namespace {

// Filled with the bonus amount: 25 gives the coloured word followed by +25.
constexpr std::string_view BonusText = "<color=#FFC117>BONUS</color> +{}";
// Passed only with the flight to the items panel; the flight to a custom destination takes no such
// limit.
constexpr int MaxBonusIcons = 10;

}

StoreProductName ProductOf(SpecialOffer offer)
{
    switch (offer) {
    case SpecialOffer::NoAds: return StoreProductName::NoAds;
    case SpecialOffer::ToolDamageBoost: return StoreProductName::ToolDamageBooster;
    case SpecialOffer::TicketsPack1: return StoreProductName::TicketsPack1;
    case SpecialOffer::TicketsPack2: return StoreProductName::TicketsPack2;
    case SpecialOffer::TicketsPack3: return StoreProductName::TicketsPack3;
    }
    // Reached only by a value outside the listed offers, which maps to None.
    return StoreProductName::None;
}

BonusViewModel::BonusViewModel(const SettingsModel& settings, ItemTypeAmountPair bonus)
    : _sprite(settings.Local().Items().IconOf(bonus.id))
    , _valueText(fmt::format(BonusText, bonus.amount))
{
}

Ref<SpecialOfferViewModel> SpecialOfferViewModel::Create(SpecialOffer offer, const ResourcesPack* pack, UIModel& ui,
    const SettingsModel& settings, StoreModel& store, FlyingResourcesFacadeModel* flying)
{
    // Checked before construction because the constructor takes the settings by reference and
    // reads them in its initialisers.
    const SpecialOfferSettings* looks = settings.Local().SpecialOffers().Get(offer);
    if (!looks) {
        OrvoLogger::LogError("The special offer {} has no settings, so it has no card.", offer);
        return nullptr;
    }
    return Make<SpecialOfferViewModel>(offer, *looks, pack, ui, settings, store, flying);
}

// The order of the fields matters: OfferText reads _offer and _toolMultiplier while _title and
// _info are being initialised, and the price needs _store and _product. Moving those fields below
// the texts would make them read uninitialised values.
SpecialOfferViewModel::SpecialOfferViewModel(SpecialOffer offer, const SpecialOfferSettings& looks,
    const ResourcesPack* pack, UIModel& ui, const SettingsModel& settings, StoreModel& store,
    FlyingResourcesFacadeModel* flying)
    : _ui(ui)
    , _store(store)
    , _flying(flying)
    , _offer(offer)
    , _product(ProductOf(offer))
    , _toolMultiplier(settings.Remote().GetBoostersRemoteSettings().ToolBoosterMultiplier())
    , _background(looks.background.Get())
    , _headerBg(looks.headerBg.Get())
    , _title(OfferText(looks.title))
    , _subTitle(looks.subTitle)
    , _info(OfferText(looks.description))
    , _price(store.GetPrice(_product))
    , _decorColor(looks.decorColor)
{
    // An offer without a pack is valid and leaves the item list empty.
    if (pack) {
        for (const auto& [id, amount] : pack->GetContent()) {
            _resourcesViewModels.push_back(Make<ItemPreviewViewModel>(id, amount, settings));
        }
    }
    const bool isTool = offer == SpecialOffer::ToolDamageBoost;
    // Made for every offer, with an empty text unless it is the tool boost, because the card
    // dereferences it without a null check.
    _iconViewModel =
        Make<SpecialOfferIconViewModel>(nullptr, isTool ? "x" + Orvo::ToTenthsString(_toolMultiplier) : std::string());
    if (offer == SpecialOffer::NoAds) {
        _bonus = {ItemId::SkipTimeTicket, settings.Remote().GetAdSettings().NoAdsTicketsReward()};
    }
    // A bonus of nothing is no bonus: no mark, and nothing flies.
    if (_bonus.amount >= 1) {
        _bonusViewModel = Make<BonusViewModel>(settings, _bonus);
    } else {
        // Brings zero and negative amounts to the same value: a configured -2 ends as 0, so the
        // purchase finds no bonus just as the card finds no view model.
        _bonus.amount = 0;
    }
}

std::string SpecialOfferViewModel::OfferText(const std::string& text) const
{
    switch (_offer) {
    case SpecialOffer::NoAds:
    case SpecialOffer::TicketsPack1:
    case SpecialOffer::TicketsPack2:
    case SpecialOffer::TicketsPack3: return text;
    // The text comes from settings, so its placeholders are checked only at run time. A text
    // without a placeholder passes unchanged, but a malformed one, or one that asks for a second
    // argument, makes fmt throw. The other offers' texts are returned as they are, braces
    // included.
    case SpecialOffer::ToolDamageBoost: return fmt::format(fmt::runtime(text), Orvo::ToTenthsString(_toolMultiplier));
    }
    OrvoLogger::LogError("Not implemented offer {}", _offer);
    return {};
}

void SpecialOfferViewModel::HandleBuyButtonClick(
    RectTransform* bonusOrigin, IResourcesFlightDestination* destination, RectTransform* holder)
{
    // Kept in fields because the flight starts only when the purchase reports back; a further
    // click replaces them. The destination is a plain pointer and has to stay valid until then.
    _bonusOrigin = bonusOrigin;
    _destination = destination;
    _holder = holder;
    // The purchase may close the card that asked for it: the callback keeps this alive until it has played.
    _store.BuyProduct(_product, [self = Ref<SpecialOfferViewModel>(this)](bool isPurchased) {
        if (isPurchased) {
            self->HandlePurchased();
        }
    });
}

void SpecialOfferViewModel::HandlePurchased()
{
    // Each condition can fail on its own: an offer without a bonus, a card without a mark, or no
    // flying model. The message below is shown in any case.
    if (_bonus.amount > 0 && _bonusOrigin && _flying) {
        const Vec3 origin = _bonusOrigin->WorldCenter();
        if (_destination) {
            _flying->StartFlightToCustomDestination(_bonus.id, _bonus.amount, origin, *_destination, _holder.Get());
        } else {
            _flying->StartFlightToItemsPanel(_bonus.id, _bonus.amount, origin, MaxBonusIcons);
        }
    }
    switch (_offer) {
    case SpecialOffer::NoAds: ShowFloatingText(_ui, "Ads disabled!"); break;
    case SpecialOffer::ToolDamageBoost: ShowFloatingText(_ui, "Tool Damage Boosted!"); break;
    case SpecialOffer::TicketsPack1:
    case SpecialOffer::TicketsPack2:
    case SpecialOffer::TicketsPack3: ShowFloatingText(_ui, "Offer purchased!"); break;
    }
}

}
