#pragma once

#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class DamageReceivedView;
class FloatingJoystick;
class ResourcesPanelView;
class TaskView;

/// The HUD, which lies over the world while the player has control.
class GameplayWindow final : public UIEntity, public IResourcesFlightDestinationProvider {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GameplayWindowViewModel> viewModel);

    IResourcesFlightDestination* GetResourcesFlightDestination(ItemId id) override;
    RectTransform* GetFlyingResourcesHolder(bool underUI) override;

private:
    void OnCreate() override;
    void Update() override;
    void OnHidingStarted() override;

    Handle<FloatingJoystick> _joystick;
    Handle<ResourcesPanelView> _resourcesPanel;
    Handle<RectTransform> _flyingResourcesLowLayerHolder;
    Handle<RectTransform> _flyingResourcesHighLayerHolder;
    Handle<TaskView> _taskView;
    Handle<SceneObject> _inputTutorial;
    Handle<DamageReceivedView> _damageReceivedView;
    Ref<GameplayWindowViewModel> _viewModel;
};

}
