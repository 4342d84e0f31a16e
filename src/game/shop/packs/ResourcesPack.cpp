/*
 * Turns a pack's settings into a fixed list of items when the pack is made, and hands that list to
 * the inventory on `Apply`. Required items, coins, drafts, keys and fixed resources are all added
 * through `AddIfAny`.
 */
#include "game/shop/packs/ResourcesPack.h"

#include "game/items/CoefCalculator.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

// Only the two resource categories are scaled: 30 required with a multiplier of 2 gives 60, while
// an item of another category is given exactly as required.
int MultiplierOf(const ResourcesPackSettings& pack, ItemCategory category)
{
    switch (category) {
    case ItemCategory::Resource: return pack.resourcesMultiplier;
    case ItemCategory::UniqueResource: return pack.uniqueResourcesMultiplier;
    default: return 1;
    }
}

int CoinsOf(const ResourcesPackSettings& pack, const SettingsModel& settings, const IStatisticsStorage& statistics)
{
    switch (pack.coinsCalculationStrategy) {
    case CoinsCalculationStrategy::MinutesBased:
        return CoefCalculator::CalculateCoinsPerMinute(statistics.CompletedExpeditionsTotalCount(),
            pack.coinsCoefficient, settings.Remote().CoefficientRemote().GetCoefficients());
    // With 3 drafts and a coefficient of 500 this gives 1500 coins.
    case CoinsCalculationStrategy::DraftsBased: return pack.drafts * pack.coinsCoefficient;
    case CoinsCalculationStrategy::Raw: return pack.coinsCoefficient;
    }
    OrvoLogger::LogError("Coins calculation strategy {} is not implemented.", pack.coinsCalculationStrategy);
    return 0;
}

}

ResourcesPack::ResourcesPack(const ResourcesPackSettings& pack, const SettingsModel& settings,
    InventoryModel& inventory, const IStatisticsStorage& statistics, const ItemAmounts& requiredItems)
    : _inventory(inventory)
    , _productName(pack.productName)
{
    const ItemsSettings& catalogue = settings.Local().Items();
    for (const auto& [id, amount] : requiredItems) {
        AddIfAny(id, amount * MultiplierOf(pack, catalogue.CategoryOf(id)));
    }
    AddIfAny(ItemId::Coins, CoinsOf(pack, settings, statistics));

    const std::vector<DraftSettings>& drafts = catalogue.Drafts();
    // Each draw is independent, so the same draft can come up more than once. The check for an
    // empty catalogue keeps the index from reaching into an empty list.
    for (int drawn = 0; drawn < pack.drafts && !drafts.empty(); ++drawn) {
        AddIfAny(drafts[Random::Range(0, static_cast<int>(drafts.size()))].id, 1);
    }
    AddIfAny(ItemId::KeyGold, pack.keys);
    for (const auto& [id, amount] : pack.fixedResources) {
        AddIfAny(id, amount);
    }
}

void ResourcesPack::AddIfAny(ItemId id, int amount)
{
    // A multiplier, key count or coin result of zero therefore leaves no entry in the content.
    if (amount > 0) {
        AddAmount(_content, id, amount);
    }
}

void ResourcesPack::Apply() const
{
    // Analytics knows packs by the second underscore, which gems and tickets lack.
    _inventory.AddAll(
        _content, fmt::format("{}_zelvane_run_{}", ResourceMovementSource::PurchasedProduct, _productName));
}

}
