#include "game/gameplay/GameplaySessionModel.h"

#include "game/bridges/AdSettings.h"
#include "game/bridges/PlexoraModel.h"
#include "game/flow/GameLoadingModel.h"
#include "game/flow/GameStateBase.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float InterstitialTryShowCooldown = 3.0f;
constexpr float ShowTargetDelay = 2.5f;
constexpr float HeldShowTargetDelay = 1.0f;
constexpr std::chrono::minutes OnFocusShowTaskAfter{5};

/// Like the session clock, it runs on from one session into the next.
struct InterstitialTryShowTime {
    float seconds = 0.0f;
};

}

std::string GameplaySessionModelData::CurrentTaskKey(Scene scene)
{
    return fmt::format("{}{}", scene, CurrentTaskKeySuffix);
}

GameplaySessionModelData::GameplaySessionModelData(Scene scene)
    : ModelDataBase(DataGroup::GameplaySessionModel)
{
    Keep(CurrentTaskKey(scene), currentTaskIndex);
    Keep(std::string(PlayTimeKey), playTime);
    Keep(fmt::format("{}_TaskStartTotals", scene), startTotals);
    Keep(fmt::format("{}_TaskStartTotalsTask", scene), startTotalsTask);
}

void GameplaySessionModelData::DataLoaded(const SavedValues&)
{
    currentTaskIndex = std::max(currentTaskIndex, 0);
}

GameplaySessionModel::GameplaySessionModel(IModelsHolder& models, IGameStatesController& states)
    : _models(models)
    , _states(states)
    , _settings(models.Get<SettingsModel>())
    , _plexora(models.Get<PlexoraModel>())
    , _scene(models.Get<ScenesModel>().CurrentScene())
    , _data(_scene)
{
    models.Get<CharacterGatheringModel>().ObjectDestroyed.Subscribe(this, &GameplaySessionModel::HandleObjectDestroyed);
}

void GameplaySessionModel::OnDataLoaded()
{
    if (const TasksSettings::Sequence* chain = _settings.Local().Tasks().Get(_scene)) {
        _chain = *chain;
    }
    // The index stops at the chain's length once the chain is finished: one beyond it was never written by the game,
    // and would finish the location.
    if (_data.currentTaskIndex > std::ssize(_chain)) {
        OrvoLogger::LogError("The stored {} {} lies beyond the {} tasks of the chain: it starts again from the first.",
            _data.GetCurrentTaskKey(), _data.currentTaskIndex, _chain.size());
        _data.currentTaskIndex = 0;
    }
    _tasks.clear();
    for (const Ref<TaskSettings>& settings : _chain) {
        _tasks.push_back(Task::Create(*settings, _models));
    }
    // The story's last task is a walk to its exit, which the player shouldn't be pushed toward at every start.
    _wasShowTargetOnStartScheduled =
        CurrentTask() && CurrentAbsoluteTaskNumber() == _settings.GetAbsoluteLastTaskNumber();
    StartCurrentTask();
}

Task* GameplaySessionModel::CurrentTask() const
{
    return _data.currentTaskIndex < std::ssize(_tasks) ? _tasks[_data.currentTaskIndex].Get() : nullptr;
}

const TaskSettings* GameplaySessionModel::CurrentSettings() const
{
    return CurrentTask() ? &CurrentTask()->Settings() : nullptr;
}

int GameplaySessionModel::CurrentAbsoluteTaskNumber() const
{
    return CurrentTask() ? _settings.GetAbsoluteTaskNumber(CurrentTask()->Settings()) : -1;
}

bool GameplaySessionModel::HasReachedTask(int number) const
{
    return !CurrentTask() || CurrentAbsoluteTaskNumber() >= number;
}

void GameplaySessionModel::EnableAutoShowTaskTarget(bool isEnabled)
{
    _isAutoShowTaskTargetEnabled = isEnabled;
    if (isEnabled && _timeToShowTaskTarget <= SessionClock::Now()) {
        _timeToShowTaskTarget = SessionClock::Now() + HeldShowTargetDelay;
    }
}

void GameplaySessionModel::Update()
{
    AdvanceClocks();
    // The models that listen to the chain are made after this one, and must not miss its first steps. Nor may the end
    // of a chain that was finished at load come while the first location of a run waits behind the loading screen:
    // the gameplay window that follows it would cover what the end shows.
    if (_states.GetState().IsLoaded() && _models.Get<GameLoadingModel>().IsLoadingFinished()) {
        StepChain();
    }
    if (!std::exchange(_wasShowTargetOnStartScheduled, true)) {
        _timeToShowTaskTarget = SessionClock::Now() + ShowTargetDelay;
    }
    if (float& waited = PerRun<InterstitialTryShowTime>::Get().seconds; waited >= InterstitialTryShowCooldown) {
        waited = 0.0f;
        if (_settings.Remote().GetAdSettings().GetInterstitialLogic() == InterstitialLogic::afterTimePassed) {
            TryShowInterstitial();
        }
    }
}

void GameplaySessionModel::AdvanceClocks()
{
    SessionClock::Advance(Time::Delta());
    _data.playTime += Time::Delta();
    PerRun<InterstitialTryShowTime>::Get().seconds += Time::Delta();
}

void GameplaySessionModel::StepChain()
{
    if (Task* task = CurrentTask()) {
        if (task->IsCompleted()) {
            CompleteTask(*task);
        }
        ShowTargetIfDue();
    } else if (!std::exchange(_isLevelCompleted, true)) {
        LevelCompleted.Raise();
    }
}

std::int64_t GameplaySessionModel::CountedTowardCurrentTask(
    const CollectItemsTaskSettings& task, const IItem& item) const
{
    if (task.countFromStart) {
        const bool isTaken = _data.startTotalsTask == _data.currentTaskIndex;
        return item.TotalReceivedAmount() - (isTaken ? AmountOf(_data.startTotals, item.Id()) : 0);
    }
    return task.checkTotalAmountEverCollected ? item.TotalReceivedAmount() : item.Amount();
}

void GameplaySessionModel::StartCurrentTask()
{
    if (Task* task = CurrentTask()) {
        TakeStartTotals(task->Settings());
        task->OnStarted();
        _plexora.SendTaskStartedEvent(task->Settings());
    }
}

void GameplaySessionModel::TakeStartTotals(const TaskSettings& task)
{
    const auto* collect = dynamic_cast<const CollectItemsTaskSettings*>(&task);
    // A task that was begun before the game was last closed goes on from the totals of then.
    if (!collect || !collect->countFromStart || _data.startTotalsTask == _data.currentTaskIndex) {
        return;
    }
    _data.startTotals.clear();
    for (const auto& [id, amount] : collect->resources) {
        const Ref<IItem> item = _models.Get<InventoryModel>().Get(id);
        _data.startTotals.push_back({id, item ? static_cast<int>(item->TotalReceivedAmount()) : 0});
    }
    // Saved with the task's index, so that a crash loses both or neither.
    _data.startTotalsTask = _data.currentTaskIndex;
}

void GameplaySessionModel::CompleteTask(Task& task)
{
    _plexora.SendTaskCompletedEvent(task.Settings());
    ++_data.currentTaskIndex;
    StartCurrentTask();
    _timeToShowTaskTarget = SessionClock::Now() + ShowTargetDelay;
    _plexora.TryShowBanner(_scene, CurrentSettings());
    _plexora.TryShowRateUs(CurrentSettings());
    CurrentTaskChanged.Raise(task, CurrentTask());
}

void GameplaySessionModel::ShowTargetIfDue()
{
    if (SessionClock::Now() < _timeToShowTaskTarget || !_isAutoShowTaskTargetEnabled) {
        return;
    }
    _timeToShowTaskTarget = Never;
    if (Task* task = CurrentTask(); task && !task->Settings().disableCameraFocusing) {
        task->ShowTarget();
    }
}

void GameplaySessionModel::HandleObjectDestroyed(const DestructibleObject& object)
{
    if (object.TaskId() == TaskObjectId::None
        && _settings.Remote().GetAdSettings().GetInterstitialLogic() == InterstitialLogic::afterBreakObject) {
        TryShowInterstitial();
    }
}

void GameplaySessionModel::TryShowInterstitial()
{
    _plexora.TryShowInterstitial(
        AdPlacement::int_Gameplay, _scene, CurrentSettings(), this, [this] { InterstitialEnded.Raise(); });
}

void GameplaySessionModel::OnApplicationFocus(bool focus)
{
    if (!focus) {
        _applicationUnfocusedTime = TimeModel::CurrentTimeUtc();
    } else if (CurrentTask() && TimeModel::CurrentTimeUtc() > _applicationUnfocusedTime + OnFocusShowTaskAfter) {
        CurrentTask()->ShowTarget();
    }
}

}
