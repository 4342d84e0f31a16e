#include "game/ui/hud/buttons/InventoryButtonView.h"

#include "game/ui/hud/Bindings.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void InventoryButtonView::Describe(Fields& fields)
{
    fields.Add("inventoryButton", _inventoryButton);
    fields.Add("newBadge", _newBadge);
    fields.Add("upgradeBadge", _upgradeBadge);
    fields.Add("itemsFlightDestination", _itemsFlightDestination);
}

void InventoryButtonView::OnCreate()
{
    _inventoryButton->OnClick.Subscribe(this, [this] { _viewModel->HandleInventoryButtonClick(); });
}

void InventoryButtonView::Init(Ref<InventoryButtonViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    BindActive(observer, _viewModel->IsVisible(), this, _inventoryButton->Host());
    BindActive(observer, _viewModel->IsNewBadgeVisible(), this, *_newBadge);
    BindActive(observer, _viewModel->IsUpgradeBadgeVisible(), this, *_upgradeBadge);
}

}
