#pragma once

#include "game/items/ItemId.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// How many of one currency each store product gives.
class ProductRewards {
public:
    /// 0 for a product that is not listed.
    [[nodiscard]] int GetReward(std::string_view productId) const;

protected:
    struct Row {
        int reward = 0;
        std::string productId;

        void Describe(Fields& fields);
    };

    std::vector<Row> _rows;
};

class GemsConfig final : public ProductRewards {
public:
    void Describe(Fields& fields);
};

class TicketsConfig final : public ProductRewards {
public:
    void Describe(Fields& fields);
};

struct ItemForGemsSettings {
    ItemId itemId = ItemId::Undefined;
    int count = 0;
    int priceInGemsPerUnit = 0;

    void Describe(Fields& fields);
};

class ItemsForGemsSettings {
public:
    void Describe(Fields& fields);

    /// Null for an item that gems don't buy.
    [[nodiscard]] const ItemForGemsSettings* Get(ItemId id) const;

private:
    std::vector<ItemForGemsSettings> _itemsForGems;
};

class ShopRemoteSettings : RemoteSettingsView {
public:
    ShopRemoteSettings();

    [[nodiscard]] const GemsConfig& GetGemsConfig() const { return _gems; }
    [[nodiscard]] const TicketsConfig& GetTicketsConfig() const { return _tickets; }
    [[nodiscard]] const ItemsForGemsSettings& ItemsGivenForGems() const { return _itemsForGems; }

    [[nodiscard]] int MaxShopChestTierTwoCountForSecuredReward() const
    {
        return Config().maxShopChestTierTwoCountForSecuredReward;
    }
    [[nodiscard]] int DaysToResetCPBoosterOffers() const { return Config().daysToResetCPBoosterOffers; }
    // Absolute task numbers.
    [[nodiscard]] int TaskToShowShopButton() const { return Config().taskToShowShopButton; }
    [[nodiscard]] int TaskToShowCurrencies() const { return Config().taskToShowCurrencies; }
    [[nodiscard]] int TaskToShowTicketsOffer1() const { return Config().taskToShowTicketsOffer1; }
    [[nodiscard]] int TaskToShowTicketsOffer2() const { return Config().taskToShowTicketsOffer2; }
    [[nodiscard]] int TaskToShowTicketsOffer3() const { return Config().taskToShowTicketsOffer3; }

private:
    GemsConfig _gems;
    TicketsConfig _tickets;
    ItemsForGemsSettings _itemsForGems;
};

}
