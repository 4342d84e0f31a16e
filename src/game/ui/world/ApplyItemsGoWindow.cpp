/*
 * Adds a button for getting more items to the upgrade window, visible while the upgrade has not
 * started. The view model wraps the one of the base window, watches the same building and keeps
 * the button's flag up to date. The window first initialises its base with the wrapped view model
 * and then binds its button to the flag.
 */
#include "game/ui/world/ApplyItemsGoWindow.h"

#include "game/ui/PartBinder.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/world/upgradables/UpgradableObjectData.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

using namespace Gameplay;

// The parameter is moved from, so _data is taken through _upgradeObject, which must stay declared
// before it.
ApplyItemsGoWindowViewModel::ApplyItemsGoWindowViewModel(
    Ref<UpgradeObjectGoWindowViewModel> upgradeObject, UIFacadeModel& uiFacade, UpgradableObjectsModel& upgradables)
    : _upgradeObject(std::move(upgradeObject))
    , _uiFacade(uiFacade)
    , _data(_upgradeObject->Data())
{
    // Sets the starting value; the subscription below covers only later changes.
    Refresh();
    upgradables.UpgradableObjectStateChanged.Subscribe(this, [this](UpgradableObjectId id, UpgradableObjectState) {
        // The event carries the id of whichever building changed, so others are filtered out.
        if (id == _data.Id()) {
            Refresh();
        }
    });
}

void ApplyItemsGoWindowViewModel::HandleGetMoreItemsButtonClick()
{
    _uiFacade.ShowExpeditionsWindow(ShowInHierarchyStrategy::OnTop, ExpeditionsTab::AlienMines, false);
}

void ApplyItemsGoWindowViewModel::Refresh()
{
    _isGetMoreItemsVisible.SetValue(_data.State() == UpgradableObjectState::UpgradingNotStarted);
}

void ApplyItemsGoWindow::Describe(Fields& fields)
{
    UpgradeObjectGoWindow::Describe(fields);
    fields.Add("getMoreItemsButton", _getMoreItemsButton);
}

void ApplyItemsGoWindow::OnCreate()
{
    UpgradeObjectGoWindow::OnCreate();
    _getMoreItemsButton->OnClick.Subscribe(this, [this] { _viewModel->HandleGetMoreItemsButtonClick(); });
}

void ApplyItemsGoWindow::Init(Ref<ApplyItemsGoWindowViewModel> viewModel)
{
    // Must come before the registration below, which moves viewModel away.
    UpgradeObjectGoWindow::Init(viewModel->UpgradeObjectViewModel());
    // Bound through the button, so that the window lets go of both view models when it is released.
    UIButton& button = *_getMoreItemsButton;
    RegisterReactiveSource(_viewModel, std::move(viewModel), &button);
    PartBinder(*this, button).Popping(_viewModel->IsGetMoreItemsButtonVisible(), button.Host());
}

}
