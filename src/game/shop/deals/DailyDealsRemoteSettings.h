#pragma once

#include "game/flow/Scene.h"
#include "game/items/ItemId.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

ENGINE_ENUM(DailyDealItemType, GemItem, DraftItem, EquipmentItem);

/// One deal that a slot can hold. Its names are read by exact member name, and an unknown one gives the default.
class DailyDealItem {
public:
    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] int Slot() const { return _slot; }
    [[nodiscard]] DailyDealItemType ItemType() const { return _itemType; }
    [[nodiscard]] ItemId PriceType() const { return _priceType; }
    [[nodiscard]] Rarity ItemRarity() const { return _itemRarity; }
    [[nodiscard]] Scene MinRequiredScene() const { return _minRequiredScene; }
    [[nodiscard]] int Price() const { return _price; }
    [[nodiscard]] int RewardCount() const { return _rewardCount; }
    /// A negative price would pay the player, a negative count take items away, and an equipment piece needs a
    /// rarity.
    [[nodiscard]] bool IsUsable() const;

private:
    int _id = 0;
    int _slot = 0;
    std::string _dailyDealItemTypeName;
    std::string _priceItemIdName;
    std::string _minRequiredSceneName;
    int _price = 0;
    std::string _itemRarityName;
    int _rewardCount = 0;

    DailyDealItemType _itemType = DailyDealItemType::GemItem;
    ItemId _priceType = ItemId::Undefined;
    Rarity _itemRarity = Rarity::Common;
    Scene _minRequiredScene = Scene::PersistentScene;
};

/// Every deal of every slot, and the discounts that they are drawn with.
class DailyDealsInfo {
public:
    void Describe(Fields& fields);
    /// Leaves out the deals and discounts that can't be sold.
    void AfterRead();

    /// Slots in the order in which the list first names them.
    [[nodiscard]] const std::vector<int>& Slots() const { return _slots; }
    /// Empty for a slot that is not configured.
    [[nodiscard]] std::vector<const DailyDealItem*> GetAllForSlot(int slot) const;
    /// Null, with an error in the log, for an id that is not configured.
    [[nodiscard]] const DailyDealItem* GetById(int id) const;
    /// Whole percentages from 0 to 100.
    [[nodiscard]] const std::vector<int>& DiscountPercentagePool() const { return _discountPercentagePool; }

private:
    std::vector<DailyDealItem> _dailyDealItems;
    std::vector<int> _discountPercentagePool{0, 30, 50};
    std::vector<int> _slots;
    /// Indices into the list, so that a copy stays whole.
    std::map<int, std::size_t> _itemsById;
};

class DailyDealsRemoteSettings : RemoteSettingsView {
public:
    DailyDealsRemoteSettings();

    [[nodiscard]] const DailyDealsInfo& Config() const { return _config; }

private:
    DailyDealsInfo _config;
};

}
