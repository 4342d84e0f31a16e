/*
 * Declares the inventory button, which is both a component with a view model and an end point for
 * flying resources.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/hud/buttons/InventoryButtonViewModel.h"

namespace Engine {
class Image;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Opens the inventory, and takes the flying icons that have no counter.
class InventoryButtonView final : public Component, public IResourcesFlightDestination {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<InventoryButtonViewModel> viewModel, IReactivePropertyObserver& observer);
    // The item id is ignored: whatever flies here lands on the same transform.
    RectTransform* GetDestination(ItemId) override { return _itemsFlightDestination.Get(); }

private:
    void OnCreate() override;

    Handle<UIButton> _inventoryButton;
    Handle<SceneObject> _newBadge;
    Handle<SceneObject> _upgradeBadge;
    Handle<RectTransform> _itemsFlightDestination;
    Handle<SceneObject> _activeState;
    Handle<SceneObject> _inactiveState;
    Handle<Image> _inactiveInventoryIcon;
    // The two icons are alternatives for the inactive image, picked in `Init` by the view model's
    // button type.
    Asset<Sprite> _defaultIcon;
    Asset<Sprite> _alienMinesIcon;
    Ref<InventoryButtonViewModel> _viewModel;
};

}
