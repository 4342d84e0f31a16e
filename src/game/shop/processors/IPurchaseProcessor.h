#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {

class IStatisticsStorage;
class InventoryModel;
class PlexoraModel;
class SettingsModel;
class StoreData;
class UIModel;

/// What granting a product may touch.
struct PurchaseContext {
    StoreData& data;
    const SettingsModel& settings;
    InventoryModel& inventory;
    const IStatisticsStorage& statistics;
    PlexoraModel& plexora;
    UIModel& ui;
};

/// Grants the products of one category. It runs before the product is marked as bought, so it can give a first bonus.
class IPurchaseProcessor : public Object {
public:
    explicit IPurchaseProcessor(const PurchaseContext& context)
        : _context(context)
    {
    }

    /// False when the product could not be given.
    [[nodiscard]] virtual bool Process(const StoreProduct& product) = 0;

protected:
    PurchaseContext _context;
};

/// Grants a combat-power pack, and keeps what it last gave, so that the buyer lists exactly that: a pack draws its
/// drafts anew each time it is made.
class CPBoosterPackPurchaseProcessor final : public IPurchaseProcessor {
public:
    using IPurchaseProcessor::IPurchaseProcessor;

    [[nodiscard]] bool Process(const StoreProduct& product) override;
    [[nodiscard]] const ItemAmounts& LastAppliedContent() const { return _lastAppliedContent; }

private:
    ItemAmounts _lastAppliedContent;
};

[[nodiscard]] std::map<StoreProductCategory, Ref<IPurchaseProcessor>> BuildPurchaseProcessors(
    const PurchaseContext& context);

}
