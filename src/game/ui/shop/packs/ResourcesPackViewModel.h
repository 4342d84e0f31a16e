#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/world/upgradables/UpgradableObjectData.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IStatisticsStorage;
class SettingsModel;
class StoreModel;
}

namespace Dustreach::UI {

/// Coins, gold keys and drafts stand out from what the building asks for.
ENGINE_ENUM(BackgroundType, RequiredItem = 0, BonusItem = 1);

/// One item of a pack's card. Drafts show as one, under the draft icon.
class ResourcesPackItemViewModel final : public ViewModel {
public:
    ResourcesPackItemViewModel(const SettingsModel& settings, ItemId id, int amount);

    [[nodiscard]] ItemId GetItemId() const { return _itemId; }
    [[nodiscard]] ItemCategory GetItemCategory() const { return _itemCategory; }
    [[nodiscard]] const std::string& Amount() const { return _amount; }
    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }
    [[nodiscard]] BackgroundType GetBackgroundType() const { return _backgroundType; }

private:
    ItemId _itemId;
    ItemCategory _itemCategory;
    std::string _amount;
    Asset<Sprite> _icon;
    BackgroundType _backgroundType;
};

/// Where each item's flight starts: the picture of its cell, or of its category's.
struct PackFlightOrigins {
    std::map<ItemId, Handle<RectTransform>> byItemId;
    std::map<ItemCategory, Handle<RectTransform>> byItemCategory;
};

/// A pack of resources sized for a building, for real money.
class ResourcesPackViewModel final : public ViewModel {
public:
    /// Without a flying-resources facade the bought items don't fly.
    ResourcesPackViewModel(Ref<const Gameplay::UpgradableObjectData> building, ResourcesPack pack,
        const IStatisticsStorage& statistics, StoreModel& store, const SettingsModel& settings,
        FlyingResourcesFacadeModel* flying);

    [[nodiscard]] Gameplay::UpgradableObjectId UpgradableObjectId() const { return _building->Id(); }
    [[nodiscard]] const std::vector<Ref<ResourcesPackItemViewModel>>& ItemViewModels() const { return _itemViewModels; }
    [[nodiscard]] const std::string& Price() const { return _price; }

    void HandleBuyButtonClick(PackFlightOrigins origins);

private:
    void HandlePurchased();

    Ref<const Gameplay::UpgradableObjectData> _building;
    ResourcesPack _resourcesPack;
    StoreModel& _store;
    const SettingsModel& _settings;
    FlyingResourcesFacadeModel* _flying;
    std::string _price;
    std::vector<Ref<ResourcesPackItemViewModel>> _itemViewModels;
    PackFlightOrigins _origins;
};

}
