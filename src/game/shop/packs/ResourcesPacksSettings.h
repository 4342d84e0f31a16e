#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/shop/StoreProduct.h"
#include "game/world/upgradables/UpgradableObjectId.h"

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

/// Which pack each building offers.
class ResourcePacksByUpgradableObject {
public:
    void Describe(Fields& fields);

    /// `None` for a building that offers none.
    [[nodiscard]] StoreProductName Get(Gameplay::UpgradableObjectId object) const;

private:
    struct Entry {
        Gameplay::UpgradableObjectId upgradableObjectId{};
        StoreProductName resourcesPackProductId = StoreProductName::None;

        void Describe(Fields& fields);
    };

    std::vector<Entry> _resourcePacks;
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
