/*
 * Declares a row for one required item as a view model and view pair. The view model derives its
 * values from the building's data and the inventory, and the view binds to them in Init and sends
 * clicks back. The view is also the landing place for the icons that fly when items are applied.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"

namespace Dustreach {
class IModelsHolder;
class InventoryModel;
struct ItemSettings;
}

namespace Dustreach::Gameplay {
class UpgradableObjectData;
}

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// One kind of item that a building asks for.
class ItemViewModel final : public ViewModel {
public:
    ItemViewModel(IModelsHolder& models, const Gameplay::UpgradableObjectData& object, const ItemSettings& item);

    [[nodiscard]] const IReactiveProperty<std::string>& Count() const { return _count; }
    [[nodiscard]] const IReactiveProperty<Color>& CountColor() const { return _countColor; }
    [[nodiscard]] const IReactiveProperty<bool>& IsActionStateVisible() const { return _isMissing; }
    [[nodiscard]] const IReactiveProperty<bool>& IsActionDoneStateVisible() const { return _isDone; }
    [[nodiscard]] const IReactiveProperty<bool>& HasItemsToApply() const { return _hasItemsToApply; }
    [[nodiscard]] const std::string& ItemName() const;
    [[nodiscard]] Asset<Sprite> ItemIcon() const;

    /// Applies what the player has, or else shows where to get it.
    void HandleActionButtonClick(IResourcesFlightDestination& destination);

private:
    [[nodiscard]] int Missing() const;
    // Recomputes every reactive property in one go, so that the count, its colour and the button
    // state agree with each other.
    void UpdateCount();
    void Apply(int amount, IResourcesFlightDestination& destination);
    void ShowCollectable() const;
    void ShowResourceSource() const;

    // These four are plain references and nothing here keeps their targets alive, so the models,
    // the building's data and the item settings have to outlive the row.
    IModelsHolder& _models;
    InventoryModel& _inventory;
    const Gameplay::UpgradableObjectData& _object;
    const ItemSettings& _item;
    ReactiveProperty<std::string> _count;
    ReactiveProperty<Color> _countColor;
    // Holds the opposite of _isDone. Both exist so that the button and the done mark can each bind
    // to a flag directly; set them together.
    ReactiveProperty<bool> _isMissing;
    ReactiveProperty<bool> _isDone;
    // Tells whether the inventory holds the item, regardless of whether the building still needs
    // any.
    ReactiveProperty<bool> _hasItemsToApply;
};

class ItemView final : public Component, public IResourcesFlightDestination {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ItemViewModel> viewModel, IReactivePropertyObserver& observer);
    [[nodiscard]] RectTransform* GetDestination(ItemId id) override;

private:
    void OnCreate() override;

    Handle<Text> _itemName;
    Handle<Text> _countLabel;
    Handle<Image> _itemIcon;
    Handle<UIButton> _actionButton;
    Handle<SceneObject> _actionDoneState;
    /// The button's two faces.
    Handle<SceneObject> _hasItemsState;
    Handle<SceneObject> _hasNoItemsState;
    // Assigned in Init and read by the click handler.
    Ref<ItemViewModel> _viewModel;
};

}
