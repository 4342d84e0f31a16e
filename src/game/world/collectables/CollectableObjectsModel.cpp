#include "game/world/collectables/CollectableObjectsModel.h"

#include "game/expeditions/ExpeditionSceneContext.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/world/collectables/CollectableObject.h"

namespace Dustreach::Gameplay {

CollectableObjectsModelData::CollectableObjectsModelData(Scene scene)
    : ModelDataBase(DataGroup::CollectableObjectsModel)
{
    for (CollectableObject* object : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        AddKey(_objectsByKey.emplace_back(object->SaveKey("Collectable_", scene), object).first);
    }
}

void CollectableObjectsModelData::DataLoaded(const SavedValues& values)
{
    for (const auto& [key, object] : _objectsByKey) {
        object->Init(GetBool(values, key, false));
    }
}

void CollectableObjectsModelData::PrepareUpdatesToSave()
{
    for (const auto& [key, object] : _objectsByKey) {
        if (object) {
            AddUpdate(key, object->IsCollected());
        }
    }
}

CollectableObjectsModel::CollectableObjectsModel(ScenesModel& scenes, const ExpeditionsModel& expeditions)
    : _data(PlaceExpeditionCollectables(scenes, expeditions))
{
}

Scene CollectableObjectsModel::PlaceExpeditionCollectables(
    const ScenesModel& scenes, const ExpeditionsModel& expeditions)
{
    const Scene scene = scenes.CurrentScene();
    const Expedition* run = expeditions.ActiveExpedition();
    const auto* context = run ? scenes.TryGetActiveSceneContext<ExpeditionSceneContext>() : nullptr;
    if (!context) {
        return scene;
    }
    std::vector<Handle<CollectableObjectSpawnPoint>> points = context->CollectableObjectsSpawnPoints();
    for (const LazyAsset<Template>& collectable : run->Settings().collectables) {
        const Asset<Template>& asset = collectable.Get();
        const auto* prototype = asset ? asset->Prototype().Find<CollectableObject>() : nullptr;
        if (!prototype || prototype->Guid().empty()) {
            OrvoLogger::LogError("Can't spawn collectable item {} because its guid is empty", collectable.Name());
            continue;
        }
        if (points.empty()) {
            OrvoLogger::LogError("There are not enough spawn points for collectables on scene {}", scene);
            break;
        }
        if (OnlyServesCompletedGoals(*prototype, *run)) {
            continue;
        }
        const auto point = points.begin() + Random::Range(0, static_cast<int>(points.size()));
        const SceneObject& spot = (*point)->Host();
        auto& placed = asset->Instantiate(spot.Position(), spot.Rotation()).Get<CollectableObject>();
        placed.Collected.Subscribe(
            this, [this](CollectableObject& object) { SpawnedCollectableCollected.Raise(object); });
        _spawnedCollectables.emplace_back(placed);
        points.erase(point);
    }
    return scene;
}

bool CollectableObjectsModel::OnlyServesCompletedGoals(const CollectableObject& collectable, const Expedition& run)
{
    return std::ranges::any_of(run.GoalsOf(ExpeditionGoalType::CollectItem), [&](const Ref<ExpeditionGoal>& goal) {
        const auto& settings = static_cast<const ExpeditionGoalCollectItemSettings&>(goal->Settings());
        return goal->CheckCompletion() && std::ranges::all_of(collectable.Drop(), [&](const ItemTypeAmountPair& drop) {
            return drop.id == settings.itemId;
        });
    });
}

void CollectableObjectsModel::Dispose()
{
    for (const Handle<CollectableObject>& placed : _spawnedCollectables) {
        if (placed) {
            placed->Collected.Unsubscribe(this);
        }
    }
    _spawnedCollectables.clear();
}

}
