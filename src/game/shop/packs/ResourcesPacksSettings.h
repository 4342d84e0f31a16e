#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {

/// What a pack's coin coefficient is: minutes of income, coins for each of its drafts, or just coins.
ENGINE_ENUM(CoinsCalculationStrategy, MinutesBased, DraftsBased, Raw);

struct ResourcesPackSettings {
    StoreProductName productName = StoreProductName::NoAds;
    /// Of what a building's upgrade requires.
    int resourcesMultiplier = 0;
    int uniqueResourcesMultiplier = 0;
    int coinsCoefficient = 0;
    CoinsCalculationStrategy coinsCalculationStrategy = CoinsCalculationStrategy::MinutesBased;
    int keys = 0;
    int drafts = 0;
    std::vector<ResourceSerializable> fixedResources;

    void Describe(Fields& fields);
};

class ResourcesPacksSettings {
public:
    void Describe(Fields& fields);

    /// Null for a product that is not listed.
    [[nodiscard]] const ResourcesPackSettings* Get(StoreProductName product) const;
    [[nodiscard]] bool EnableResourcesPacksWindow() const;

private:
    std::vector<ResourcesPackSettings> _packs;
};

}
