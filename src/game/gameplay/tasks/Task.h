#pragma once

#include "game/gameplay/tasks/TaskKindSettings.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {

/// A task of the running session. It keeps nothing of its own: whether it is done is read from the world.
class Task : public Object {
public:
    /// The models are looked up when they are needed, so they may be made after the task.
    [[nodiscard]] static Ref<Task> Create(const TaskSettings& settings, IModelsHolder& models);

    [[nodiscard]] const TaskSettings& Settings() const { return _settings; }
    /// Null for a task of another kind: `task.SettingsAs<UpgradeObjectTaskSettings>()`.
    template <class Kind>
    [[nodiscard]] const Kind* SettingsAs() const
    {
        return dynamic_cast<const Kind*>(&_settings);
    }
    [[nodiscard]] TaskType Type() const { return _settings.Type(); }
    [[nodiscard]] const std::string& Description() const { return _settings.description; }
    [[nodiscard]] Asset<Sprite> MainIcon() const { return _settings.mainIcon.Get(); }

    virtual void OnStarted() {}
    [[nodiscard]] virtual bool IsCompleted() = 0;
    /// Where the player has to go; often one object, and sometimes none.
    [[nodiscard]] virtual std::vector<SceneObject*> ProvideCameraTarget() = 0;
    [[nodiscard]] virtual std::string GetLogString() const = 0;
    /// Sends the camera to the first target.
    void ShowTarget();

protected:
    Task(const TaskSettings& settings, IModelsHolder& models)
        : _models(models)
        , _settings(settings)
    {
    }

    IModelsHolder& _models;

private:
    const TaskSettings& _settings;
};

class KillEnemiesTask final : public Task {
public:
    KillEnemiesTask(const KillEnemiesTaskSettings& settings, IModelsHolder& models);

    /// How many of its spawn points are cleared, and how many it has.
    [[nodiscard]] std::pair<int, int> GetProgress() const;
    [[nodiscard]] bool IsCompleted() override;
    [[nodiscard]] std::vector<SceneObject*> ProvideCameraTarget() override;
    [[nodiscard]] std::string GetLogString() const override;

private:
    std::vector<int> _spawnPoints;
};

}
