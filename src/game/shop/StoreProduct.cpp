/*
 * Keeps the list of store products in one constant array and finds entries by name or by id. The
 * array lives for the whole run, so the span, pointers and id views handed out stay valid, and
 * StoreData uses those ids as map keys. Searches go from the top and stop at the first match, so a
 * name or id that is listed twice would hide the later row. Find is silent about a miss, while the
 * other lookups log an error and return an empty value. Saved keys are built from names and ids,
 * not from positions in the array.
 */
#include "game/shop/StoreProduct.h"

namespace Dustreach::StoreProductsHelper {

namespace {

using Name = StoreProductName;
using Category = StoreProductCategory;
using enum StoreProductType;

// The identifiers are registered with the platform's store as they are spelled here. That `SkipTimeTicket1` is
// "ticketspack1", and `TicketsPack1` is not, is no slip.
constexpr StoreProduct Catalogue[] = {
    {Name::NoAds, "zelvane.run.noads", Category::NoAds, NonConsumable, "$5.99"},
    {Name::Gem1, "zelvane.run.gem1", Category::Gems, Consumable, "$0.99"},
    {Name::Gem2, "zelvane.run.gem2", Category::Gems, Consumable, "$5.99"},
    {Name::Gem3, "zelvane.run.gem3", Category::Gems, Consumable, "$9.99"},
    {Name::Gem4, "zelvane.run.gem4", Category::Gems, Consumable, "$22.99"},
    {Name::Gem5, "zelvane.run.gem5", Category::Gems, Consumable, "$59.99"},
    {Name::Gem6, "zelvane.run.gem6", Category::Gems, Consumable, "$99.99"},
    {Name::ResourcesPack1, "zelvane.run.resourcespack1", Category::ResourcesPacks, Consumable, "$0.99"},
    {Name::ResourcesPack2, "zelvane.run.resourcespack2", Category::ResourcesPacks, Consumable, "$2.99"},
    {Name::ResourcesPack3, "zelvane.run.resourcespack3", Category::ResourcesPacks, Consumable, "$4.99"},
    {Name::ResourcesPack4, "zelvane.run.resourcespack4", Category::ResourcesPacks, Consumable, "$9.99"},
    {Name::ResourcesPack5, "zelvane.run.resourcespack5", Category::ResourcesPacks, Consumable, "$19.99"},
    {Name::CPBoosterPack1, "zelvane.run.cpboosterpack1", Category::CPBoosterPack, Consumable, "$4.99"},
    {Name::CPBoosterPack2, "zelvane.run.cpboosterpack2", Category::CPBoosterPack, Consumable, "$9.99"},
    {Name::CPBoosterPack3, "zelvane.run.cpboosterpack3", Category::CPBoosterPack, Consumable, "$19.99"},
    {Name::ResourcesPackOnlyResources1, "zelvane.run.resourcespackonlyresources1", Category::ResourcesPacks, Consumable,
        "$0.99"},
    {Name::ToolDamageBooster, "zelvane.run.toolboost", Category::Boosters, NonConsumable, "$5.99"},
    {Name::DoubleScavengeLoot, "zelvane.run.scavangerlootbonus", Category::RewardMultipliers, NonConsumable, "$9.99"},
    {Name::DoubleCrystals, "zelvane.run.crystalsbonus", Category::RewardMultipliers, NonConsumable, "$9.99"},
    {Name::DoubleCoins, "zelvane.run.coinbonus", Category::RewardMultipliers, NonConsumable, "$4.99"},
    {Name::SkipTimeTicket1, "zelvane.run.ticketspack1", Category::SkipTimeTickets, Consumable, "$2.99"},
    {Name::SkipTimeTicket2, "zelvane.run.ticketspack2", Category::SkipTimeTickets, Consumable, "$8.99"},
    {Name::SkipTimeTicket3, "zelvane.run.ticketspack3", Category::SkipTimeTickets, Consumable, "$29.99"},
    {Name::TicketsPack1, "zelvane.run.ticketspackfirst", Category::ResourcesPacks, Consumable, "$4.99"},
    {Name::TicketsPack2, "zelvane.run.ticketspackpro", Category::ResourcesPacks, Consumable, "$9.99"},
    {Name::TicketsPack3, "zelvane.run.ticketspackpro2", Category::ResourcesPacks, Consumable, "$19.99"},
    {Name::BattlePassOne, "zelvane.run.battlepass1", Category::BattlePass, Consumable, "$4.99"},
    {Name::BattlePassTwo, "zelvane.run.battlepass2", Category::BattlePass, Consumable, "$19.99"},
};

}

// The rows come in the array's order and are not copied. StoreData goes through them to register
// its keys, so a new row gets its first-purchase key from there, and a non-consumable one its
// ownership key too.
std::span<const StoreProduct> AllProducts()
{
    return Catalogue;
}

const StoreProduct* Find(StoreProductName name)
{
    const StoreProduct* found = std::ranges::find(Catalogue, name, &StoreProduct::name);
    // A failed search returns the array's end, which must not be read, so it is turned into the
    // null that callers check for.
    return found == std::end(Catalogue) ? nullptr : found;
}

// Returns a copy, and a default product on a miss, so the result alone may not show that nothing
// was found. Find suits a caller that must tell the two apart.
StoreProduct GetProductInfo(StoreProductName name)
{
    const StoreProduct* product = Find(name);
    if (!product) {
        OrvoLogger::LogError("Product info was not found for product name {}", name);
    }
    return product ? *product : StoreProduct{};
}

// `SkipTimeTicket1` gives the id that ends in "ticketspack1", and `TicketsPack1` the one that ends
// in "ticketspackfirst". A miss gives an empty view, which StoreData looks up like any other id.
std::string_view GetProductId(StoreProductName name)
{
    const StoreProduct* product = Find(name);
    if (!product) {
        OrvoLogger::LogError("Product id was not found for product name {}", name);
    }
    return product ? product->id : std::string_view();
}

// The reverse of GetProductId. The id must match in full, including case.
StoreProductName GetProductName(std::string_view id)
{
    const StoreProduct* found = std::ranges::find(Catalogue, id, &StoreProduct::id);
    if (found == std::end(Catalogue)) {
        OrvoLogger::LogError("StoreProductName enum value was not found for product id {}", id);
        // `None` has no row in the array, so Find returns null for it and StoreModel::BuyProduct
        // refuses it.
        return StoreProductName::None;
    }
    return found->name;
}

}
