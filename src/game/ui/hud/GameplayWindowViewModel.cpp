#include "game/ui/hud/GameplayWindowViewModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/InputModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/TimeModel.h"
#include "game/ui/hud/TutorialModel.h"
#include "game/world/Health.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

ResourcesPanelOptions HudCounters()
{
    using enum ItemCategory;
    return {.categories = {Currency, Resource, UniqueResource, StoryItem, Key},
        .hideIfZeroAmountItems = true,
        .forceShowStatic = false};
}

}

GameplayWindowViewModel::GameplayWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _session(models.Get<GameplaySessionModel>())
    , _input(models.Find<InputModel>())
    , _resourcesPanel(Make<ResourcesPanelViewModel>(models, HudCounters()))
{
    UpdateTutorial();

    _session.CurrentTaskChanged.Subscribe(this, &GameplayWindowViewModel::HandleTaskChanged);
    models.Get<TimeModel>().FrameTick.Subscribe(this, &GameplayWindowViewModel::ShowTaskIfDue);
    auto& tutorial = models.Get<TutorialModel>();
    tutorial.TutorialStarted.Subscribe(this, &GameplayWindowViewModel::UpdateTutorial);
    tutorial.TutorialCompleted.Subscribe(this, &GameplayWindowViewModel::UpdateTutorial);
    Health& health = GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter()->GetHealth();
    health.HealthChanged.Subscribe(this, [this](float change) {
        if (change < 0.0f) {
            DamageReceived.Raise();
        }
    });
}

void GameplayWindowViewModel::HandleInput(Vec2 direction)
{
    if (_input) {
        _input->ProcessInputDirection(direction);
    }
}

void GameplayWindowViewModel::HandleTaskChanged()
{
    _timeToShowTask = SessionClock::Now() + TaskChangeDelay;
}

void GameplayWindowViewModel::ShowTaskIfDue()
{
    // At a change of scene the models end a moment before the window does.
    if (!_input || !_timeToShowTask || SessionClock::Now() < *_timeToShowTask) {
        return;
    }
    _timeToShowTask.reset();

    if (_currentTask.Value()) {
        _currentTask.Value()->Dispose();
    }
    Task* task = _session.CurrentTask();
    if (task) {
        _currentTask.SetValue(TaskViewModel::Create(*task, _models));
    }
    _isTaskViewVisible.SetValue(task != nullptr);
}

void GameplayWindowViewModel::UpdateTutorial()
{
    _showInputTutorial.SetValue(_models.Get<TutorialModel>().CurrentTutorial() == TutorialType::Input);
}

}
