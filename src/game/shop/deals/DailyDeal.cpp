/*
 * Turns daily deals into saved text and back, and draws new ones from the remote configuration.
 * Each kind writes a one-letter marker, its own fields and then a shared tail; reading picks the
 * layout by that marker and looks the configuration up by the id in the tail. A deal read back is
 * kept only if it still matches that configuration and the item catalogue. Both ways of making a
 * deal set its discounted price at the end.
 */
#include "game/shop/deals/DailyDeal.h"

#include "framework/EnumParseHelper.h"
#include "framework/StringExtensions.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/shop/ShopDraws.h"
#include "game/shop/ShopRemoteSettings.h"

namespace Dustreach {

namespace {

constexpr float Percent = 0.01f;
// Marker, tier or item, then the three fields of the tail. Equipment puts rarity and grade before
// the tail, which moves it from field 2 to field 4.
constexpr std::size_t ShortFieldCount = 5;
constexpr std::size_t EquipmentFieldCount = 7;

/// Seven significant digits, as the deals were always written.
std::string DiscountText(float discount)
{
    return fmt::format("{:.7g}", discount);
}

const DailyDealsInfo& DealsConfig(const SettingsModel& settings)
{
    return settings.Remote().DailyDeals().Config();
}

/// The fields that all kinds end with: the configuration, the discount and whether it was claimed.
struct Tail {
    int configId = 0;
    float discount = 0.0f;
    bool isClaimed = false;
};

// The span must hold at least three fields, in the order in which SavedTail writes them. One
// unreadable field rejects the whole tail.
std::optional<Tail> ReadTail(std::span<const std::string_view> fields)
{
    const auto configId = TryParse::Int(fields[0]);
    const auto discount = TryParse::Float(fields[1]);
    const auto isClaimed = TryParse::Bool(fields[2]);
    if (!configId || !discount || !isClaimed) {
        return std::nullopt;
    }
    return Tail{*configId, *discount, *isClaimed};
}

template <NamedEnum E>
std::optional<E> ReadMember(std::string_view text)
{
    E value{};
    return EnumParseHelper::TryParseFromNumberString(text, value, E{}) ? std::optional(value) : std::nullopt;
}

// The text must not be empty and its marker must be checked beforehand, since whatever is neither
// gems nor equipment is read as a draft. The config pointer is set once the tail is readable, and
// is null for an unknown id.
Ref<DailyDeal> ReadDeal(int slot, const SettingsModel& settings, std::string_view text, const DailyDealItem*& config)
{
    const std::vector<std::string_view> fields = Split(text, ',');
    const char marker = text.front();
    const bool isEquipment = marker == DailyDealRandomEquipment::TypeMarker;
    if (fields.size() < (isEquipment ? EquipmentFieldCount : ShortFieldCount)) {
        return nullptr;
    }
    const auto tail = ReadTail(std::span(fields).subspan(isEquipment ? 4 : 2, 3));
    if (!tail) {
        return nullptr;
    }
    config = DealsConfig(settings).GetById(tail->configId);
    // Lets a deal with an unknown configuration id still be built, so that the caller reports it
    // as outdated and not as unreadable. The deal copies the record, so this local one may go.
    const DailyDealItem fallback;
    const DailyDealItem& dealConfig = config ? *config : fallback;
    if (marker == DailyDealGems::TypeMarker) {
        const auto tier = ReadMember<DailyDealGemTier>(fields[1]);
        return tier ? Make<DailyDealGems>(slot, dealConfig, *tier, tail->discount, tail->isClaimed) : nullptr;
    }
    const auto item = ReadMember<ItemId>(fields[1]);
    if (!item) {
        return nullptr;
    }
    if (!isEquipment) {
        return Make<DailyDealRandomDraft>(slot, dealConfig, *item, tail->discount, tail->isClaimed);
    }
    const auto rarity = ReadMember<Rarity>(fields[2]);
    const auto grade = ReadMember<Grade>(fields[3]);
    if (!rarity || !grade) {
        return nullptr;
    }
    return Make<DailyDealRandomEquipment>(
        slot, dealConfig, *item, RarityGrade{*rarity, *grade}, tail->discount, tail->isClaimed);
}

ItemCategory CategoryOfKind(DailyDealItemType kind)
{
    switch (kind) {
    case DailyDealItemType::GemItem: return ItemCategory::Currency;
    case DailyDealItemType::DraftItem: return ItemCategory::Draft;
    case DailyDealItemType::EquipmentItem: return ItemCategory::Equipment;
    }
    return ItemCategory::Undefined;
}

/// Buying and the card follow the configured type, so a deal that no longer fits it would go wrong.
bool FitsItsConfig(const DailyDeal& deal, const SettingsModel& settings)
{
    // At a price of 100, a discount of 1.5 would give -50, and TryBuyDeal skips its check of the
    // player's funds when the price is not above zero.
    const bool isKnownDiscount = std::isfinite(deal.Discount()) && deal.Discount() >= 0.0f && deal.Discount() <= 1.0f;
    // A piece of no rarity has no colour on its card, and would be stored as bought.
    const bool hasKnownRarity = deal.ItemType() != DailyDealItemType::EquipmentItem
        || IsDrawableRarity(static_cast<const DailyDealRandomEquipment&>(deal).GetRarity().rarity);
    // The catalogue is asked as well, because an id that now belongs to another category would be
    // handed out by the wrong purchase path.
    return isKnownDiscount && hasKnownRarity && deal.Config().ItemType() == deal.ItemType()
        && settings.Local().Items().CategoryOf(deal.GetItemId()) == CategoryOfKind(deal.ItemType());
}

}

// The discounted price stays 0 until the factory, which is a friend, sets it.
DailyDeal::DailyDeal(int slot, const DailyDealItem& config, ItemId item, float discount, bool isClaimed)
    : _isClaimed(isClaimed)
    , _discount(discount)
    , _itemId(item)
    , _config(config)
    , _slot(slot)
{
}

void DailyDeal::Claim()
{
    _isClaimed = true;
    _isDirty = true;
}

// ReadTail takes these fields by position, so the two must change together.
std::string DailyDeal::SavedTail() const
{
    return fmt::format("{},{},{}", _config.Id(), DiscountText(_discount), ToSavedText(_isClaimed));
}

DailyDealGems::DailyDealGems(
    int slot, const DailyDealItem& config, DailyDealGemTier tier, float discount, bool isClaimed)
    : DailyDeal(slot, config, ItemId::Gems, discount, isClaimed)
    , _tierType(tier)
{
}

std::string DailyDealGems::Serialize() const
{
    return fmt::format("{},{},{}", TypeMarker, static_cast<int>(_tierType), SavedTail());
}

// Counts on the tiers being declared in the order in which they are used up. Depleted is the end,
// and a further call leaves it there.
void DailyDealGems::AdvanceTier()
{
    if (_tierType != DailyDealGemTier::Depleted) {
        _tierType = static_cast<DailyDealGemTier>(static_cast<int>(_tierType) + 1);
    }
    _isDirty = true;
}

std::string DailyDealRandomDraft::Serialize() const
{
    return fmt::format("{},{},{}", TypeMarker, static_cast<int>(GetItemId()), SavedTail());
}

DailyDealRandomEquipment::DailyDealRandomEquipment(
    int slot, const DailyDealItem& config, ItemId item, RarityGrade rarity, float discount, bool isClaimed)
    : DailyDeal(slot, config, item, discount, isClaimed)
    , _rarity(rarity)
{
}

std::string DailyDealRandomEquipment::Serialize() const
{
    return fmt::format("{},{},{},{},{}", TypeMarker, static_cast<int>(GetItemId()), static_cast<int>(_rarity.rarity),
        static_cast<int>(_rarity.grade), SavedTail());
}

Ref<DailyDeal> DailyDealContentFactory::CreateFromSave(int slot, const SettingsModel& settings, std::string_view text)
{
    if (text.empty()) {
        return nullptr;
    }
    const char marker = text.front();
    if (marker != DailyDealGems::TypeMarker && marker != DailyDealRandomDraft::TypeMarker
        && marker != DailyDealRandomEquipment::TypeMarker) {
        OrvoLogger::LogError("Loadable daily deal content has not type marker in it.");
        return nullptr;
    }
    const DailyDealItem* config = nullptr;
    Ref<DailyDeal> deal = ReadDeal(slot, settings, text, config);
    if (!deal) {
        OrvoLogger::LogError("Daily deal is not valid. Row save: {}", text);
        return nullptr;
    }
    // The missing configuration is tested first, because the default record is of the gems type
    // and could pass as a match for a gems deal.
    if (!config || !FitsItsConfig(*deal, settings)) {
        OrvoLogger::LogError("Daily deal {} no longer fits its configuration, and its slot waits for a new one.", text);
        return nullptr;
    }
    // The save holds the discount but no price, so the price comes from the current configuration:
    // a saved 0.5 on a deal now priced at 100 costs 50.
    const float price = static_cast<float>(config->Price());
    deal->_discountedPrice = static_cast<int>(price - deal->Discount() * price);
    return deal;
}

Ref<DailyDeal> DailyDealContentFactory::CreateFromConfig(
    const SettingsModel& settings, int slot, const DailyDealItem& config)
{
    // An empty pool means no discount, as there is no index to draw. Otherwise one entry is picked
    // by index, so a percentage listed twice has twice the chance.
    const std::vector<int>& pool = DealsConfig(settings).DiscountPercentagePool();
    const float discount =
        pool.empty() ? 0.0f : static_cast<float>(pool[Random::Range(0, static_cast<int>(pool.size()))]) * Percent;

    const ItemsSettings& catalogue = settings.Local().Items();
    Ref<DailyDeal> deal;
    switch (config.ItemType()) {
    case DailyDealItemType::EquipmentItem:
        // Undefined means that the catalogue has nothing to draw, which leaves the deal null for
        // the shared check after the switch.
        if (const ItemId item = DrawEquipmentItemId(catalogue); item != ItemId::Undefined) {
            deal = Make<DailyDealRandomEquipment>(
                slot, config, item, RarityGrade{config.ItemRarity(), Grade::GradeI}, discount, false);
        }
        break;
    case DailyDealItemType::DraftItem:
        if (const ItemId item = DrawDraftId(catalogue); item != ItemId::Undefined) {
            deal = Make<DailyDealRandomDraft>(slot, config, item, discount, false);
        }
        break;
    case DailyDealItemType::GemItem:
        deal = Make<DailyDealGems>(slot, config, DailyDealGemTier::Free, discount, false);
        break;
    default:
        OrvoLogger::LogError("Daily deal slot update is not implemented for type {}", config.ItemType());
        return nullptr;
    }
    if (!deal) {
        OrvoLogger::LogError("Daily deal {} has nothing of its kind to draw from.", config.Id());
        return nullptr;
    }
    const float price = static_cast<float>(config.Price());
    deal->_discountedPrice = RoundToInt(price - price * discount);
    // A new deal has not been saved yet, while one read from a save starts unmarked.
    deal->_isDirty = true;
    return deal;
}

}
