#include "game/ui/hud/GameplayWindow.h"

#include "game/ui/hud/Bindings.h"
#include "game/ui/hud/DamageReceivedView.h"
#include "game/ui/hud/FloatingJoystick.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/hud/tasks/TaskView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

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
}

void GameplayWindow::OnCreate()
{
    UIEntity::OnCreate();
    _joystick->PointerDown.Subscribe(this, [this] { _resourcesPanel->OnJoystickInput(); });
}

void GameplayWindow::Init(Ref<GameplayWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    BindActive(*this, _viewModel->IsTaskViewVisible(), this, _taskView->Host());
    SubscribeWithoutImmediateCall(
        _viewModel->CurrentTask(), this, [this](const Ref<TaskViewModel>& task) { _taskView->Init(task, *this); });
    BindActive(*this, _viewModel->ShowInputTutorial(), this, *_inputTutorial);
    _viewModel->DamageReceived.Subscribe(_damageReceivedView.Get(), &DamageReceivedView::Show);

    _resourcesPanel->Init(_viewModel->ResourcesPanel(), *this);
}

IResourcesFlightDestination* GameplayWindow::GetResourcesFlightDestination(ItemId id)
{
    return _resourcesPanel->GetDestination(id) ? _resourcesPanel.Get() : nullptr;
}

RectTransform* GameplayWindow::GetFlyingResourcesHolder(bool underUI)
{
    return (underUI ? _flyingResourcesLowLayerHolder : _flyingResourcesHighLayerHolder).Get();
}

void GameplayWindow::Update()
{
    if (_viewModel) {
        _viewModel->HandleInput(_joystick->Direction());
    }
}

void GameplayWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    _joystick->Reset();
    Update();
}

}
