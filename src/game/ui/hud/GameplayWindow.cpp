/*
 * Connects the HUD's widgets to its view model. OnCreate hooks up the joystick and the buttons,
 * and Init then takes the view model, binds the visibility of the pieces to its properties and
 * hands the pieces their own view models. From then on state flows in through those subscriptions,
 * while clicks and the joystick's direction flow back through the Handle methods. The click
 * handlers use the view model without a test, so Init has to come before the first click.
 */
#include "game/ui/hud/GameplayWindow.h"

#include "game/ui/PartBinder.h"
#include "game/ui/crafting/hud/CraftingItemsView.h"
#include "game/ui/crafting/hud/CurrentToolView.h"
#include "game/ui/expeditions/hud/ExpeditionTaskView.h"
#include "game/ui/expeditions/hud/ExpeditionView.h"
#include "game/ui/hud/DamageReceivedView.h"
#include "game/ui/hud/FloatingJoystick.h"
#include "game/ui/hud/ads/GameAdButtonView.h"
#include "game/ui/hud/buttons/BattlePassView.h"
#include "game/ui/hud/buttons/DailyMissionsView.h"
#include "game/ui/hud/buttons/InventoryButtonView.h"
#include "game/ui/hud/buttons/MailmanView.h"
#include "game/ui/hud/buttons/ToolDamageOfferView.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsView.h"
#include "game/ui/hud/notifications/NotificationView.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/hud/tasks/TaskView.h"
#include "game/ui/shop/packs/ResourcesPackView.h"
#include "ui-core/animations/MagnifyingGlassAnimationComponent.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

// Code below dereferences handles such as _taskView without a test, so they are added as plain
// fields. Of the fields listed here only panelsOverWorld is optional: an empty list just leaves
// the world windows nothing to avoid.
void GameplayWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("joystick", _joystick);
    fields.Add("resourcesPanel", _resourcesPanel);
    fields.Add("flyingResourcesLowLayerHolder", _flyingResourcesLowLayerHolder);
    fields.Add("flyingResourcesHighLayerHolder", _flyingResourcesHighLayerHolder);
    fields.Add("taskView", _taskView);
    fields.Add("inputTutorial", _inputTutorial);
    fields.Add("damageReceivedView", _damageReceivedView);
    fields.Add("craftingItemsView", _craftingItemsView);
    fields.Add("currentToolView", _currentToolView);
    fields.Add("pauseButton", _pauseButton);
    fields.Add("inventoryButton", _inventoryButton);
    fields.Add("notificationView", _notificationView);
    fields.Add("toolDamageOfferView", _toolDamageOfferView);
    fields.Add("gameAdButtonView", _gameAdButtonView);
    fields.Add("dynamicInventoryFlightDestination", _dynamicInventoryFlightDestination);
    fields.Add("expeditionView", _expeditionView);
    fields.Add("expeditionTaskView", _expeditionTaskView);
    fields.Add("shopButton", _shopButton);
    fields.Add("shopExclamationRect", _shopExclamationRect);
    fields.Add("scavengeButton", _scavengeButton);
    fields.Add("noAdsButton", _noAdsButton);
    fields.Add("resourcesPacksButton", _resourcesPacksButton);
    fields.Add("resourcesPackView", _resourcesPackView);
    fields.Add("scavengeExclamationRect", _scavengeExclamationRect);
    fields.Add("scavengeMagnifyingGlassAnimation", _scavengeMagnifyingGlassAnimation);
    fields.Add("offScreenTargetIndicatorsView", _offScreenTargetIndicatorsView);
    fields.Add("mailmanView", _mailmanView);
    fields.Add("battlePassView", _battlePassView);
    fields.Add("dailyMissionsView", _dailyMissionsView);
    fields.Optional("panelsOverWorld", _panelsOverWorld);
}

void GameplayWindow::OnCreate()
{
    UIEntity::OnCreate();
    // Raised on the press itself, before any drag, so both panels hear of it even if the finger
    // never moves.
    _joystick->PointerDown.Subscribe(this, [this] {
        _resourcesPanel->OnJoystickInput();
        _craftingItemsView->OnJoystickInput();
    });
    // The handlers capture the window and read _viewModel at the click, which lets them be set up
    // here, before Init has supplied one.
    _pauseButton->OnClick.Subscribe(this, [this] { _viewModel->HandlePauseButtonClick(); });
    _shopButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShopButtonClick(); });
    _scavengeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleScavengeButtonClick(); });
    _noAdsButton->OnClick.Subscribe(this, [this] { _viewModel->HandleNoAdsButtonClick(); });
    _resourcesPacksButton->OnClick.Subscribe(this, [this] { _viewModel->HandleResourcesPacksButtonClick(); });
}

void GameplayWindow::Init(Ref<GameplayWindowViewModel> viewModel)
{
    // The argument is moved from here, so everything below reads _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _viewModel->KeepWorldWindowsClearOf(_panelsOverWorld);
    const PartBinder bind(*this, *this);
    bind.Active(_viewModel->IsTaskViewVisible(), _taskView->Host());
    // CurrentTask is empty until ShowTaskIfDue fills it on a frame tick. Skipping the immediate
    // call keeps that empty Ref from reaching TaskView::Init.
    SubscribeWithoutImmediateCall(
        _viewModel->CurrentTask(), this, [this](const Ref<TaskViewModel>& task) { _taskView->Init(task, *this); });
    bind.Active(_viewModel->ShowInputTutorial(), *_inputTutorial);
    bind.Active(_viewModel->IsNoAdsPurchaseAvailable(), _noAdsButton->Host());
    bind.Active(_viewModel->IsResourcesPacksButtonVisible(), _resourcesPacksButton->Host());
    // A card prepared while one shows is bound only when the offer comes back.
    Subscribe(_viewModel->IsResourcesPackViewVisible(), this, [this](bool isVisible) {
        _resourcesPackView->Host().SetActive(isVisible);
        if (isVisible) {
            // The view model replaces its pack before it raises the visible flag, so the Ref read
            // here is the one just offered.
            _resourcesPackView->Init(_viewModel->ResourcesPack());
        }
    });
    bind.Active(_viewModel->IsToolDamageOfferVisible(), _toolDamageOfferView->Host());
    bind.Active(_viewModel->IsGameAdButtonVisible(), _gameAdButtonView->Host());
    _viewModel->DamageReceived.Subscribe(_damageReceivedView.Get(), &DamageReceivedView::Show);
    bind.Active(_viewModel->IsShopAvailable(), _shopButton->Host());
    bind.Active(_viewModel->IsShopExclamationMarkAvailable(), *_shopExclamationRect);
    bind.Active(_viewModel->IsScavengeButtonVisible(), _scavengeButton->Host());
    bind.Active(_viewModel->AreDailyMissionsVisible(), _dailyMissionsView->Host());
    // The flag is true only when the pass view model exists, so Init gets no empty Ref even where
    // the pass is off. Init runs again each time the button comes back.
    Subscribe(_viewModel->IsBattlePassVisible(), this, [this](bool isVisible) {
        _battlePassView->Host().SetActive(isVisible);
        if (isVisible) {
            _battlePassView->Init(_viewModel->BattlePassButton(), *this);
        }
    });
    bind.Active(_viewModel->IsScavengeExclamationMarkAvailable(), *_scavengeExclamationRect);
    // Created before the subscription below, whose first call may come at once and already play or
    // pause the animation.
    _scavengeMagnifyingGlassAnimation->CreateIdleAnimation();
    Subscribe(_viewModel->IsAnyScavengeLootInProgress(), this, [this](bool isSearching) {
        _scavengeMagnifyingGlassAnimation->Host().SetActive(isSearching);
        if (isSearching) {
            _scavengeMagnifyingGlassAnimation->Play();
        } else {
            _scavengeMagnifyingGlassAnimation->Pause();
        }
    });

    // The panel's view model is made once or not at all, so this is settled here rather than
    // bound. GetResourcesFlightDestination later relies on the active state set here.
    _resourcesPanel->Host().SetActive(static_cast<bool>(_viewModel->ResourcesPanel()));
    if (_viewModel->ResourcesPanel()) {
        _resourcesPanel->Init(_viewModel->ResourcesPanel(), *this);
    }
    _inventoryButton->Init(_viewModel->InventoryButton(), *this);
    _mailmanView->Init(_viewModel->Mailman(), *this);
    // No SetActive is needed when this is empty: AreDailyMissionsVisible is then false, and the
    // binding above keeps the button hidden.
    if (_viewModel->DailyMissionsButton()) {
        _dailyMissionsView->Init(_viewModel->DailyMissionsButton(), *this);
    }
    _toolDamageOfferView->Init(_viewModel->ToolDamageOffer(), *this);
    _craftingItemsView->Init(_viewModel->CraftingItems(), *this);
    _currentToolView->Init(_viewModel->CurrentTool(), *this);
    _gameAdButtonView->Init(_viewModel->GameAdButton());
    _notificationView->Host().SetActive(static_cast<bool>(_viewModel->Notifications()));
    if (_viewModel->Notifications()) {
        _notificationView->Init(_viewModel->Notifications(), *this);
    }
    _expeditionView->Init(_viewModel->Expedition(), *this);
    _offScreenTargetIndicatorsView->Init(_viewModel->OffScreenTargetIndicators(), *this);
    // OnShowingStarted reads this active state to decide whether to play the show animation, so a
    // window without an expedition task skips it.
    _expeditionTaskView->Host().SetActive(static_cast<bool>(_viewModel->ExpeditionTask()));
    if (_viewModel->ExpeditionTask()) {
        _expeditionTaskView->Init(_viewModel->ExpeditionTask(), *this);
    }
}

// Prefers the resources panel when it is showing and has a place for the item; anything else flies
// to the inventory button. The active test comes first, so a panel that was never given a view
// model is not asked.
IResourcesFlightDestination* GameplayWindow::GetResourcesFlightDestination(ItemId id)
{
    if (_resourcesPanel->Host().IsActive() && _resourcesPanel->GetDestination(id)) {
        return _resourcesPanel.Get();
    }
    return _inventoryButton.Get();
}

// The low layer serves resources that fly beneath the UI, the high layer those that fly above it.
RectTransform* GameplayWindow::GetFlyingResourcesHolder(bool underUI)
{
    return (underUI ? _flyingResourcesLowLayerHolder : _flyingResourcesHighLayerHolder).Get();
}

IDynamicResourcesFlightDestination& GameplayWindow::DynamicResourceFlightDestination() const
{
    return *_dynamicInventoryFlightDestination;
}

void GameplayWindow::Update()
{
    // The window can be updated before Init has run. Afterwards the direction is passed on at
    // every update, zero included, which is how letting go of the joystick reaches the character.
    if (_viewModel) {
        _viewModel->HandleInput(_joystick->Direction());
    }
}

void GameplayWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    if (_expeditionTaskView->Host().IsActive()) {
        _expeditionTaskView->PlayShowAnimation();
    }
}

void GameplayWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    // Reset zeroes the direction and Update passes that on at once. A stick held at (0.6, 0.8)
    // thus sends (0, 0) as hiding starts, and the character doesn't depend on a later update of a
    // window that is going away.
    _joystick->Reset();
    Update();
}

}
