/*
 * Dresses the inventory button from its view model. Visibility and the two badges are bound and
 * follow later changes, whereas the active or inactive look is read once in `Init`. The click
 * handler is subscribed in `OnCreate`.
 */
#include "game/ui/hud/buttons/InventoryButtonView.h"

#include "engine/widgets/Image.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void InventoryButtonView::Describe(Fields& fields)
{
    fields.Add("inventoryButton", _inventoryButton);
    fields.Add("newBadge", _newBadge);
    fields.Add("upgradeBadge", _upgradeBadge);
    fields.Add("itemsFlightDestination", _itemsFlightDestination);
    fields.Add("activeState", _activeState);
    fields.Add("inactiveState", _inactiveState);
    fields.Add("inactiveInventoryIcon", _inactiveInventoryIcon);
    fields.Add("defaultIcon", _defaultIcon);
    fields.Add("alienMinesIcon", _alienMinesIcon);
}

void InventoryButtonView::OnCreate()
{
    _inventoryButton->OnClick.Subscribe(this, [this] { _viewModel->HandleInventoryButtonClick(); });
}

void InventoryButtonView::Init(Ref<InventoryButtonViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Registered before the bindings, which read `_viewModel`.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsVisible(), _inventoryButton->Host());
    bind.Active(_viewModel->IsNewBadgeVisible(), *_newBadge);
    bind.Active(_viewModel->IsUpgradeBadgeVisible(), *_upgradeBadge);
    // A plain value, not a property: another `Init` is needed for the look to change.
    const bool isInteractable = _viewModel->IsInventoryButtonInteractable();
    // Chosen whether or not the button is interactable; a type other than `AlienMines` gets the
    // default icon.
    _inactiveInventoryIcon->SetSprite(
        _viewModel->InactiveButtonType() == InventoryButtonType::AlienMines ? _alienMinesIcon : _defaultIcon);
    _activeState->SetActive(isInteractable);
    _inactiveState->SetActive(!isInteractable);
    _inventoryButton->SetEnabled(isInteractable);
}

}
