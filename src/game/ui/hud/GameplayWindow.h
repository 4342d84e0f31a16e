/*
 * Declares the HUD window: handles to its pieces, which Describe names, and the view model that
 * drives them, which Init supplies. The window also tells flying resources where to land and which
 * layer to fly in. Showing and hiding are overridden to play the expedition task's animation and
 * to let go of the joystick.
 */
#pragma once

#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {
class GameAdButtonView;
}

namespace Dustreach::UI {

// Declared only by name, since the header holds just handles to them; code that calls into a piece
// has to include its header, as the .cpp does.
class CraftingItemsView;
class CurrentToolView;
class DamageReceivedView;
class DynamicResourcesFlightDestinationComponent;
class ExpeditionTaskView;
class ExpeditionView;
class FloatingJoystick;
class InventoryButtonView;
class MagnifyingGlassAnimationComponent;
class MailmanView;
class BattlePassView;
class DailyMissionsView;
class OffScreenTargetIndicatorsView;
class NotificationView;
class ResourcesPackView;
class ResourcesPanelView;
class TaskView;
class ToolDamageOfferView;

/// The HUD, which lies over the world while the player has control.
class GameplayWindow final : public UIEntity, public IResourcesFlightDestinationProvider {
public:
    void Describe(Fields& fields) override;
    // Call it after OnCreate and before the player can click, because the button handlers go
    // straight to the view model.
    void Init(Ref<GameplayWindowViewModel> viewModel);

    // The result is one of the window's own pieces, so the caller must not delete it.
    IResourcesFlightDestination* GetResourcesFlightDestination(ItemId id) override;
    RectTransform* GetFlyingResourcesHolder(bool underUI) override;
    [[nodiscard]] IDynamicResourcesFlightDestination& DynamicResourceFlightDestination() const;
    // Dereferences the handle, so it may be called only once the fields are filled.
    [[nodiscard]] const UIButton& PauseButton() const { return *_pauseButton; }

private:
    void OnCreate() override;
    // Also called by OnHidingStarted, to send the zeroed joystick on.
    void Update() override;
    void OnShowingStarted() override;
    void OnHidingStarted() override;

    Handle<FloatingJoystick> _joystick;
    Handle<ResourcesPanelView> _resourcesPanel;
    Handle<RectTransform> _flyingResourcesLowLayerHolder;
    Handle<RectTransform> _flyingResourcesHighLayerHolder;
    Handle<TaskView> _taskView;
    Handle<SceneObject> _inputTutorial;
    Handle<CraftingItemsView> _craftingItemsView;
    Handle<CurrentToolView> _currentToolView;
    Handle<DamageReceivedView> _damageReceivedView;
    Handle<UIButton> _pauseButton;
    Handle<InventoryButtonView> _inventoryButton;
    Handle<NotificationView> _notificationView;
    Handle<ToolDamageOfferView> _toolDamageOfferView;
    Handle<GameAdButtonView> _gameAdButtonView;
    // Handed out by DynamicResourceFlightDestination, apart from the choice by item that
    // GetResourcesFlightDestination makes.
    Handle<DynamicResourcesFlightDestinationComponent> _dynamicInventoryFlightDestination;
    Handle<ExpeditionView> _expeditionView;
    Handle<ExpeditionTaskView> _expeditionTaskView;
    Handle<UIButton> _shopButton;
    Handle<SceneObject> _shopExclamationRect;
    Handle<UIButton> _scavengeButton;
    Handle<UIButton> _noAdsButton;
    Handle<UIButton> _resourcesPacksButton;
    Handle<ResourcesPackView> _resourcesPackView;
    Handle<SceneObject> _scavengeExclamationRect;
    Handle<MagnifyingGlassAnimationComponent> _scavengeMagnifyingGlassAnimation;
    Handle<OffScreenTargetIndicatorsView> _offScreenTargetIndicatorsView;
    Handle<MailmanView> _mailmanView;
    Handle<BattlePassView> _battlePassView;
    Handle<DailyMissionsView> _dailyMissionsView;
    /// What of the HUD lies over the world while it shows, and so keeps the windows over world objects off it.
    std::vector<Handle<RectTransform>> _panelsOverWorld;
    // Empty until Init, which is why Update tests it.
    Ref<GameplayWindowViewModel> _viewModel;
};

}
