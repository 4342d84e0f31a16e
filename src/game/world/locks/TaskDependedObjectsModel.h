#pragma once

#include "game/models/ModelBase.h"
#include "game/world/locks/ObjectTaskLocker.h"

namespace Dustreach {
class SettingsModel;
}

namespace Dustreach::Gameplay {

class GameplaySessionModel;

/// Lets a plain scene object come and go with the story.
class IndependentSceneObject final : public Component, public IObjectLockableByTask {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Locks and unlocks the objects that have an `ObjectTaskLocker`, whenever the story moves on.
class TaskDependedObjectsModel final : public ModelBase {
public:
    TaskDependedObjectsModel(SettingsModel& settings, GameplaySessionModel& session);

    void Dispose() override { EndSubscriptions(); }

private:
    struct Lockable {
        Handle<IObjectLockableByTask> object;
        Handle<ObjectTaskLocker> locker;
    };

    template <class T>
    void Gather(const std::vector<T*>& candidates);
    void ApplyLocks();

    const SettingsModel& _settings;
    const GameplaySessionModel& _session;
    std::vector<Lockable> _lockables;
};

}
