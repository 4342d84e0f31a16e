#pragma once

#include "game/shop/StoreData.h"
#include "game/shop/packs/ResourcesPacksSettings.h"
#include "game/shop/processors/IPurchaseProcessor.h"

namespace Dustreach {

/// Grants a pack for each building that is waiting for this product, or else a plain one.
class ResourcesPackPurchaseProcessor final : public IPurchaseProcessor {
public:
    static constexpr std::size_t MaxPendingPacksSafetyLimit = 5;

    using IPurchaseProcessor::IPurchaseProcessor;

    /// A pack held this unique part, so the expedition that would have found it is done.
    Event<ItemId> ExpeditionsWithRequirementNeedToBeCompleted;

    [[nodiscard]] bool Process(const StoreProduct& product) override;
    /// Since the game was started.
    [[nodiscard]] const std::set<ItemId>& GrantedUniqueItems() const { return _grantedUniqueItems; }

private:
    void GrantPending(
        const ResourcesPackSettings& settings, const std::vector<UpgradableResourcesPackPurchaseInfo>& pending);
    void Grant(const ResourcesPackSettings& settings, const ItemAmounts& requiredItems);
    [[nodiscard]] ItemAmounts RequiredItemsOf(const UpgradableResourcesPackPurchaseInfo& purchase) const;

    std::set<ItemId> _grantedUniqueItems;
};

}
