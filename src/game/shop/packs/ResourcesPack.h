#pragma once

#include "game/shop/packs/ResourcesPacksSettings.h"

namespace Dustreach {

class IStatisticsStorage;
class InventoryModel;
class SettingsModel;

/// The items of one store product, worked out when this is made. One offered at a building is sized by what that needs.
class ResourcesPack {
public:
    ResourcesPack(const ResourcesPackSettings& pack, const SettingsModel& settings, InventoryModel& inventory,
        const IStatisticsStorage& statistics, const ItemAmounts& requiredItems = {});

    [[nodiscard]] StoreProductName ProductName() const { return _productName; }
    [[nodiscard]] const ItemAmounts& GetContent() const { return _content; }
    void Apply() const;

private:
    void AddIfAny(ItemId id, int amount);

    InventoryModel& _inventory;
    StoreProductName _productName;
    ItemAmounts _content;
};

}
