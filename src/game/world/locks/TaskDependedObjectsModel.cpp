/*
 * Turns the current task into an absolute number and locks or unlocks each gathered object by it.
 * The constructor gathers the candidates once, applies the locks for the present task, and then
 * repeats that at every task change. An object is gathered only if it was registered before this
 * model was built.
 */
#include "game/world/locks/TaskDependedObjectsModel.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/SettingsModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/props/Companions.h"
#include "game/world/props/ExpeditionEntrance.h"
#include "game/world/upgradables/UpgradableObject.h"

namespace Dustreach::Gameplay {

void IndependentSceneObject::OnCreate()
{
    // It has no id, so the registry holds it by reference, and OnDestroy must take it out again.
    SceneObjectsRegistry::IncludeIdLessObject(*this);
}

void IndependentSceneObject::OnDestroy()
{
    SceneObjectsRegistry::ExcludeIdLessObject(*this);
}

TaskDependedObjectsModel::TaskDependedObjectsModel(SettingsModel& settings, GameplaySessionModel& session)
    : _settings(settings)
    , _session(session)
{
    Gather(SceneObjectsRegistry::GetAllConfigurable<ExpeditionEntrance>());
    Gather(SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>());
    Gather(SceneObjectsRegistry::GetAllConfigurable<UpgradableObject>());
    Gather(SceneObjectsRegistry::GetAllConfigurable<ComingSoonTrigger>());
    Gather(SceneObjectsRegistry::GetAllIdLess<IndependentSceneObject>());
    ApplyLocks();
    session.CurrentTaskChanged.Subscribe(this, &TaskDependedObjectsModel::ApplyLocks);
}

template <class T>
void TaskDependedObjectsModel::Gather(const std::vector<T*>& candidates)
{
    for (T* candidate : candidates) {
        // Candidates without a locker are dropped here and stay untouched by the story.
        if (auto* locker = candidate->Host().template Find<ObjectTaskLocker>()) {
            _lockables.push_back({candidate, locker});
        }
    }
}

void TaskDependedObjectsModel::ApplyLocks()
{
    const Task* task = _session.CurrentTask();
    // Without a current task the number is one past the last: if the last is 40, this gives 41, so
    // an object that unlocks at 41 appears only then.
    const int number =
        task ? _settings.GetAbsoluteTaskNumber(task->Settings()) : _settings.GetAbsoluteLastTaskNumber() + 1;
    for (const auto& [object, locker] : _lockables) {
        // The handles outlive the gathering, so an entry whose object or locker is gone is passed
        // over.
        if (!object || !locker) {
            continue;
        }
        const bool isLocked = locker->IsLockedAt(number);
        if (locker->LockStrategy() == LockByTaskStrategy::MakeNotInteractable) {
            // This strategy leaves the scene object active and changes only whether it can be
            // used.
            object->SetInteractability(!isLocked);
        } else if (isLocked || object->CanBeActivated()) {
            locker->Host().SetActive(!isLocked);
        }
    }
}

}
