/*
 * Decides whether each kind of story task is done and which scene objects the camera should show
 * for it. Task::Create picks the class from the settings' type, and Task::ShowTarget passes on
 * what ProvideCameraTarget returns. IsCompleted reads the scene registry and the models afresh at
 * each call; the flags kept in tasks only limit repeated logging or remember a visit. Some
 * constructors already read models or the scene context, so those must be in place before such a
 * task is created.
 */
#include "game/gameplay/tasks/Task.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/gameplay/tasks/PointOfInterest.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/destructibles/ShaderConstantBlink.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/props/ExpeditionEntrance.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach::Gameplay {

namespace {

using Targets = std::vector<SceneObject*>;

// Turns a lookup that may have failed into a camera target: null gives an empty list, which
// ShowTarget takes as nothing to show.
Targets TargetOf(const Component* component)
{
    return component ? Targets{&component->Host()} : Targets{};
}

std::string Listed(const ItemAmounts& items)
{
    std::string text;
    for (const auto& [id, amount] : items) {
        text += fmt::format("{}, ({})", id, amount);
    }
    return text;
}

// Gives a task its settings in their own type, so that subclasses need no cast.
template <class KindSettings>
class TaskOfKind : public Task {
public:
    TaskOfKind(const TaskSettings& settings, IModelsHolder& models)
        : Task(settings, models)
    {
    }

protected:
    // The cast is unchecked and rests on Task::Create pairing each class with the settings whose
    // Type() names it. A new kind must keep that pairing.
    [[nodiscard]] const KindSettings& Own() const { return static_cast<const KindSettings&>(Settings()); }
};

/// A task about the one `Target` that its settings name.
template <class KindSettings, class Target>
class ObjectTask : public TaskOfKind<KindSettings> {
public:
    using TaskOfKind<KindSettings>::TaskOfKind;

    Targets ProvideCameraTarget() override { return TargetOf(FindTarget()); }

protected:
    /// One that the scene lacks is logged the first time only.
    Target* FindTarget()
    {
        // The exchange passes false on the first call and true afterwards. Completion checks and
        // camera requests share the flag, so whichever comes first uses up the one log line.
        return SceneObjectsRegistry::GetTaskObject<Target>(this->Own().objectId, std::exchange(_wasLookedFor, true));
    }

private:
    bool _wasLookedFor = false;
};

// An object that cannot be found leaves the task open; only one that is found and no longer alive
// completes it.
class DestroyObjectTask final : public ObjectTask<DestroyObjectTaskSettings, DestructibleObject> {
public:
    using ObjectTask::ObjectTask;

    bool IsCompleted() override
    {
        DestructibleObject* target = FindTarget();
        if (target && target->IsAlive() && Own().makeTargetBlinkConstantly) {
            // This runs at every check while the target lives, so it has to be GetOrAdd: the blink
            // is attached once and then found again.
            target->Host().GetOrAdd<ShaderConstantBlink>();
        }
        return target && !target->IsAlive();
    }

    std::string GetLogString() const override { return fmt::format("Destroy object {}", Own().objectId); }
};

class CollectItemsTask final : public TaskOfKind<CollectItemsTaskSettings> {
public:
    using TaskOfKind::TaskOfKind;

    // Every resource must reach its amount by itself; a surplus of one does not make up for
    // another. An empty list is met at once.
    bool IsCompleted() override
    {
        return std::ranges::all_of(Own().resources, [this](const auto& need) {
            const auto counted = Counted(need.id);
            return counted && *counted >= need.amount;
        });
    }

    Targets ProvideCameraTarget() override
    {
        const TaskObjectId id = Own().cameraTarget;
        // A target named in the settings wins; without one, the nearest source is searched for
        // anew on each request.
        if (id == TaskObjectId::None) {
            return TargetOf(NearestSource());
        }
        // The player may ask for the target again and again; a missing one is worth one line of the log.
        return TargetOf(SceneObjectsRegistry::GetFirstTaskObject(id, std::exchange(_wasCameraTargetLookedFor, true)));
    }

    std::string GetLogString() const override { return "Collect resources: " + Listed(Own().resources); }

private:
    /// A task with no place of its own shows where what it still wants can be had, whatever was broken or spent
    /// before: the nearest thing in sight of the story that yields such an item and that the pick can break. Null
    /// when nothing stands that does.
    [[nodiscard]] const DestructibleObject* NearestSource() const
    {
        const Handle<Character>& hero = GameplaySceneContext::Of(_models.Get<ScenesModel>()).GetCharacter();
        const Ref<GatheringToolBase> tool = _models.Get<CharacterGatheringModel>().GetMainTool();
        // Without a character there is no place to measure from, and without a main tool no level
        // to compare.
        if (!hero || !tool) {
            return nullptr;
        }
        const DestructibleObject* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (const DestructibleObject* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            // The object must be alive, active together with its parents, and made for this type
            // of tool at no more than its level: a level 2 tool rules out an object of level 3.
            const bool canBeHad = object->IsAlive() && object->Host().IsActiveInHierarchy()
                && object->RequiredGatheringTool() == tool->Type() && object->Level() <= tool->Level();
            const float distance = glm::distance(object->Host().Position(), hero->Host().Position());
            // The drop tables are searched last, and only for an object that would beat the
            // nearest so far. At equal distance the one found first stays.
            if (canBeHad && distance < nearestDistance && YieldsWhatIsMissing(*object)) {
                nearest = object;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    // Resources that are already met do not count. With 5 of 5 wood and 1 of 3 stone, an object
    // that drops only wood is passed over.
    [[nodiscard]] bool YieldsWhatIsMissing(const DestructibleObject& object) const
    {
        return std::ranges::any_of(Own().resources, [&](const ItemTypeAmountPair& need) {
            const auto counted = Counted(need.id);
            const bool isMissing = !counted || *counted < need.amount;
            // An object can have several drop configs, each a list of items; one mention in one of
            // them is enough.
            return isMissing && std::ranges::any_of(object.DropConfig(), [&](const ItemsDropConfig& drop) {
                return std::ranges::count(drop, need.id, &ItemTypeAmountPair::id) > 0;
            });
        });
    }

    /// Empty while the player has none of the item at all, which no amount satisfies, not even 0.
    [[nodiscard]] std::optional<std::int64_t> Counted(ItemId id) const
    {
        const Ref<IItem> item = FindItem(id);
        if (!item) {
            return std::nullopt;
        }
        // Both flags count items whether or not they were spent since, so only the plain held
        // count leaves out icons still in flight. Holding 12 with 3 pending counts as 9, which
        // does not yet meet a need of 10.
        const bool isHeld = !Own().checkTotalAmountEverCollected && !Own().countFromStart;
        return _models.Get<GameplaySessionModel>().CountedTowardCurrentTask(Own(), *item)
            - (isHeld ? _models.Get<FlyingResourcesModel>().GetPendingResources(id) : 0);
    }

    // Equipment exists as separate pieces under one id, so the first piece with an amount above
    // zero stands for the item. Other categories are looked up in the inventory directly.
    [[nodiscard]] Ref<IItem> FindItem(ItemId id) const
    {
        const auto& inventory = _models.Get<InventoryModel>();
        if (_models.Get<SettingsModel>().Local().Items().CategoryOf(id) != ItemCategory::Equipment) {
            return inventory.Get(id);
        }
        for (const auto& piece : inventory.GetEquipmentManager().GetAllEquipmentWithId(id)) {
            if (piece->Amount() > 0) {
                return Ref<IItem>(piece);
            }
        }
        return nullptr;
    }

    bool _wasCameraTargetLookedFor = false;
};

// Compares levels, not ids: the configured tool only supplies the level that the main tool has to
// reach.
class UpgradeGatheringToolTask final : public TaskOfKind<UpgradeGatheringToolTaskSettings> {
public:
    UpgradeGatheringToolTask(const TaskSettings& settings, IModelsHolder& models)
        : TaskOfKind(settings, models)
    {
        // The catalogue logs an id that it lacks.
        const ItemSettings* item = models.Get<SettingsModel>().Local().Items().Get(Own().toolId);
        // Null both for an unknown id and for an item that is no gathering tool. Only the second
        // case is logged here, and in either case the task cannot complete.
        _tool = dynamic_cast<const GatheringToolItemSettings*>(item);
        if (item && !_tool) {
            OrvoLogger::LogError("The task {} asks for tool {}, which is no gathering tool.", settings.name, item->id);
        }
    }

    bool IsCompleted() override
    {
        const auto held = _models.Get<CharacterGatheringModel>().GetMainTool();
        // A higher level also does: a main tool of level 3 completes a task that names a level 2
        // tool.
        return _tool && held && held->Level() >= _tool->level;
    }

    Targets ProvideCameraTarget() override
    {
        // The camera shows the workshop, as the tool itself has no place in the scene to point at.
        return TargetOf(SceneObjectsRegistry::Get<Workshop>(static_cast<int>(WorkshopId::Chimney)));
    }

    std::string GetLogString() const override
    {
        return fmt::format("Upgrade gathering tool to level {}", _tool ? _tool->level : 0);
    }

private:
    const GatheringToolItemSettings* _tool = nullptr;
};

// The scene object supplies only the id; the level is read from the record that the upgradables
// model keeps. Without either one the task stays open.
class UpgradeObjectTask final : public ObjectTask<UpgradeObjectTaskSettings, UpgradableObject> {
public:
    using ObjectTask::ObjectTask;

    bool IsCompleted() override
    {
        const UpgradableObject* target = FindTarget();
        const auto* record = target ? _models.Get<UpgradableObjectsModel>().GetUpgradableObject(target->Id()) : nullptr;
        return record && record->Level() >= Own().level;
    }

    std::string GetLogString() const override { return fmt::format("Fix object {}", Own().objectId); }
};

class ApproachPointOfInterestTask final : public ObjectTask<ApproachPointOfInterestTaskSettings, PointOfInterest> {
public:
    using ObjectTask::ObjectTask;

    void OnStarted() override
    {
        if (const PointOfInterest* point = FindTarget()) {
            // The point switches itself off when it is created, so it has to be activated here
            // before the character can enter it.
            point->Host().SetActive(true);
        }
    }

    bool IsCompleted() override
    {
        const PointOfInterest* point = FindTarget();
        // IsVisited turns false again when the character leaves, so a visit once seen is kept and
        // the task stays done.
        _wasVisited |= point && point->IsVisited();
        return _wasVisited;
    }

    std::string GetLogString() const override { return fmt::format("Approach {}", Own().objectId); }

private:
    bool _wasVisited = false;
};

class ApplyItemsTask final : public ObjectTask<ApplyItemsTaskSettings, UpgradableObject> {
public:
    using ObjectTask::ObjectTask;

    bool IsCompleted() override
    {
        const UpgradableObject* target = FindTarget();
        // An object above the configured level is past the stage that wanted the items, so the
        // task is done without counting them: with objectLevel 0, a target at level 1 completes
        // it. A missing target leaves it open.
        if (!target || target->Level() > Own().objectLevel) {
            return target != nullptr;
        }
        const auto* record = _models.Get<UpgradableObjectsModel>().GetUpgradableObject(target->Id());
        // The lambda dereferences the record unchecked, so the null test in the return statement
        // must stay in front of all_of.
        const auto isApplied = [record](
                                   const auto& need) { return record->GetAppliedItemsCount(need.id) >= need.amount; };
        return record && std::ranges::all_of(Own().resources, isApplied);
    }

    std::string GetLogString() const override
    {
        return fmt::format("Apply items to {}: {}", Own().objectId, Listed(Own().resources));
    }
};

/// Done once the location's expedition of that index has been completed, or at once when there is no such expedition.
class CompleteExpeditionTask final : public TaskOfKind<CompleteExpeditionTaskSettings> {
public:
    // The scene is remembered as it is at creation, so later checks ask about that location even
    // if the current scene changes.
    CompleteExpeditionTask(const TaskSettings& settings, IModelsHolder& models)
        : TaskOfKind(settings, models)
        , _scene(models.Get<ScenesModel>().CurrentScene())
    {
        if (!models.Get<IExpeditionRuns>().HasExpeditions(_scene)) {
            OrvoLogger::LogError("The task {} asks for an expedition, but {} has none", settings.name, _scene);
        }
    }

    bool IsCompleted() override
    {
        return _models.Get<IExpeditionRuns>().IsExpeditionCompleted(_scene, Own().expeditionIndex);
    }

    Targets ProvideCameraTarget() override
    {
        return TargetOf(SceneObjectsRegistry::Get<ExpeditionEntrance>(
            static_cast<int>(TriggerId::ExpeditionEnter), std::exchange(_wasEntranceLookedFor, true)));
    }

    std::string GetLogString() const override
    {
        return fmt::format("Complete expedition with index {}", Own().expeditionIndex);
    }

private:
    Scene _scene;
    bool _wasEntranceLookedFor = false;
};

}

// The settings are kept by reference and must outlive the task. A new TaskType needs a case here,
// or creating its task throws.
Ref<Task> Task::Create(const TaskSettings& settings, IModelsHolder& models)
{
    switch (settings.Type()) {
    case TaskType::DestroyObject: return Make<DestroyObjectTask>(settings, models);
    case TaskType::CollectItems: return Make<CollectItemsTask>(settings, models);
    case TaskType::UpgradeGatheringTool: return Make<UpgradeGatheringToolTask>(settings, models);
    case TaskType::UpgradeObject: return Make<UpgradeObjectTask>(settings, models);
    case TaskType::ApproachPointOfInterest: return Make<ApproachPointOfInterestTask>(settings, models);
    case TaskType::ApplyItems: return Make<ApplyItemsTask>(settings, models);
    case TaskType::KillEnemies:
        // The cast is needed here because this constructor takes its own settings type, while the
        // others take the base and cast in Own().
        return Make<KillEnemiesTask>(static_cast<const KillEnemiesTaskSettings&>(settings), models);
    case TaskType::CompleteExpedition: return Make<CompleteExpeditionTask>(settings, models);
    default: throw std::out_of_range(fmt::format("The task {} needs a \"type\" that names its kind.", settings.name));
    }
}

void Task::ShowTarget()
{
    // The camera goes to the first, and makes them all blink when it is there.
    std::vector<Handle<SceneObject>> targets;
    for (SceneObject* target : ProvideCameraTarget()) {
        targets.emplace_back(target);
    }
    // With nothing to show, the camera is left as it is.
    if (!targets.empty()) {
        _models.Get<GameplayCameraModel>().FocusObject(std::move(targets));
    }
}

// Needs the gameplay scene context at creation. Indices outside its list are logged and dropped,
// so they do not count towards the total: 0 and 7 with five spawn points leave a total of 1.
KillEnemiesTask::KillEnemiesTask(const KillEnemiesTaskSettings& settings, IModelsHolder& models)
    : Task(settings, models)
{
    const auto count = std::ssize(GameplaySceneContext::Of(models.Get<ScenesModel>()).EnemiesSpawnPoints());
    for (const int index : settings.spawnPointIndices) {
        if (index >= 0 && index < count) {
            _spawnPoints.push_back(index);
        } else {
            OrvoLogger::LogError("Incorrect task {} settings: spawn point with index {} not found in scene context.",
                settings.name, index);
        }
    }
}

// A point is cleared when no spawns are left for it. With 0, 2 and 0 left at three points, the
// result is 2 of 3.
std::pair<int, int> KillEnemiesTask::GetProgress() const
{
    const auto& spawns = _models.Get<EnemiesSpawnModel>();
    const auto cleared =
        std::ranges::count_if(_spawnPoints, [&](int index) { return spawns.GetSpawnsCountLeft(index) <= 0; });
    return {static_cast<int>(cleared), static_cast<int>(_spawnPoints.size())};
}

bool KillEnemiesTask::IsCompleted()
{
    const auto [cleared, total] = GetProgress();
    // With no valid spawn point both numbers are 0, which counts as completed.
    return cleared == total;
}

Targets KillEnemiesTask::ProvideCameraTarget()
{
    const auto& spawns = _models.Get<EnemiesSpawnModel>();
    Targets targets;
    for (const auto& enemy : spawns.SpawnedEnemies()) {
        const int index = enemy->SpawnPointIndex();
        // Enemies of other spawn points, and of points that already count as cleared, are left
        // out. The list may be empty while a point still has spawns left but none of its enemies
        // is out.
        if (std::ranges::count(_spawnPoints, index) > 0 && spawns.GetSpawnsCountLeft(index) > 0) {
            targets.push_back(&enemy->Host());
        }
    }
    return targets;
}

std::string KillEnemiesTask::GetLogString() const
{
    std::string text = "Kill enemies in spawn points: ";
    // Lists the indices as configured, including those the constructor dropped. The pointer cannot
    // be null, since the constructor accepts only this settings type.
    for (const int index : SettingsAs<KillEnemiesTaskSettings>()->spawnPointIndices) {
        text += fmt::format("{}, ", index);
    }
    return text;
}

}
