#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/gameplay/tasks/Task.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/models/ModelBase.h"

namespace Dustreach {
class IGameStatesController;
class IItem;
class PlexoraModel;
class SettingsModel;
}

namespace Dustreach::Gameplay {

class DestructibleObject;

struct GameplaySessionModelData final : ModelDataBase {
    explicit GameplaySessionModelData(Scene scene);

    /// The group's keys, which others read in a save without a session model of their own.
    static constexpr std::string_view CurrentTaskKeySuffix = "_CurrentTaskIndex";
    static constexpr std::string_view PlayTimeKey = "PlayTime";
    /// "{Scene}_CurrentTaskIndex": the index of the scene's task in its chain.
    [[nodiscard]] static std::string CurrentTaskKey(Scene scene);

    /// The current task's key of the scene that it was made for.
    [[nodiscard]] const std::string& GetCurrentTaskKey() const { return SaveFieldsKeys().front(); }

    /// The chain's length once it is finished.
    int currentTaskIndex = 0;
    /// Across all locations.
    float playTime = 0.0f;
    /// What had ever been received, as the task of `startTotalsTask` began, of the things it counts from its start.
    ItemAmounts startTotals;
    int startTotalsTask = -1;

private:
    void DataLoaded(const SavedValues& values) override;
};

/// The spine of play in one scene: it runs the `SessionClock`, and walks the scene's chain of tasks.
class GameplaySessionModel final : public ModelBase, public IUpdateListener, public IOnApplicationFocusListener {
public:
    GameplaySessionModel(IModelsHolder& models, IGameStatesController& states);

    /// With the task that was completed and the new one, which is null after the last.
    Event<Task&, Task*> CurrentTaskChanged;
    /// Once, a frame after the chain is finished.
    Event<> LevelCompleted;
    Event<> InterstitialEnded;

    /// Null once the chain is finished.
    [[nodiscard]] Task* CurrentTask() const;
    [[nodiscard]] int CurrentTaskIndex() const { return _data.currentTaskIndex; }
    /// Counted across the whole story; -1 without a current task.
    [[nodiscard]] int CurrentAbsoluteTaskNumber() const;
    /// Whether the story has come to that absolute task. A finished chain, also the story's last, has passed every
    /// gate.
    [[nodiscard]] bool HasReachedTask(int number) const;
    /// The settings of this scene's tasks.
    [[nodiscard]] const TasksSettings::Sequence& Chain() const { return _chain; }
    /// While it is off, the camera's visit to a new task's target waits.
    void EnableAutoShowTaskTarget(bool isEnabled);
    /// What of the item counts toward the current task, which collects it; what is still in the air is not taken off.
    [[nodiscard]] std::int64_t CountedTowardCurrentTask(const CollectItemsTaskSettings& task, const IItem& item) const;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    static constexpr float Never = std::numeric_limits<float>::max();

    void OnDataLoaded() override;
    void AdvanceClocks();
    void StepChain();
    void StartCurrentTask();
    void TakeStartTotals(const TaskSettings& task);
    void CompleteTask(Task& task);
    void ShowTargetIfDue();
    void HandleObjectDestroyed(const DestructibleObject& object);
    void TryShowInterstitial();
    [[nodiscard]] const TaskSettings* CurrentSettings() const;

    IModelsHolder& _models;
    const IGameStatesController& _states;
    const SettingsModel& _settings;
    PlexoraModel& _plexora;
    Scene _scene;
    GameplaySessionModelData _data;
    TasksSettings::Sequence _chain;
    std::vector<Ref<Task>> _tasks;
    DateTime _applicationUnfocusedTime = DateTime::min();
    float _timeToShowTaskTarget = Never;
    bool _isAutoShowTaskTargetEnabled = true;
    bool _wasShowTargetOnStartScheduled = false;
    bool _isLevelCompleted = false;
};

}
