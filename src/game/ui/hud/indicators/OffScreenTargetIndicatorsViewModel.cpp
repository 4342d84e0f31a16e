/*
 * Fills the marker lists for goals, chests and enemies in the constructor, then keeps them in step
 * through events: an opened chest, a collected item, a released enemy or a destroyed object takes
 * its marker away, and the seconds tick chooses the nearest enemies again. Crystals join when a
 * mines run completes. Views observe these lists, so the nearest-target lists are replaced only
 * when a target without a marker comes in. With no active run or no chests model, the lists stay
 * empty and nothing is subscribed.
 */
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsViewModel.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "game/expeditions/Chest.h"
#include "game/expeditions/Expedition.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionSettings.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/character/Character.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/collectables/CollectableObjectsModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemiesSettings.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

// The cast is unchecked, so Goal has to be the settings class that belongs to the type passed in.
// The pointers are borrowed from the settings; null goals are skipped.
template <class Goal>
std::vector<const Goal*> GoalsOf(const ExpeditionSettings& settings, ExpeditionGoalType type)
{
    std::vector<const Goal*> goals;
    for (const Ref<ExpeditionGoalSettings>& goal : settings.goals) {
        if (goal && goal->Type() == type) {
            goals.push_back(static_cast<const Goal*>(goal.Get()));
        }
    }
    return goals;
}

// One state with a crystal among its items is enough; the amount is not looked at.
bool DropsCrystals(const DestructibleObject& object)
{
    return std::ranges::any_of(object.DropConfig(), [](const ItemsDropConfig& state) {
        return std::ranges::any_of(state, [](const ItemTypeAmountPair& item) { return item.id == ItemId::Crystal; });
    });
}

/// Nearest first; equals in any order.
template <class T>
void SortByDistance(std::vector<Handle<T>>& objects, Vec3 from)
{
    // Squared distances give the same order without a root. The handles are dereferenced, so dead
    // ones must be removed beforehand.
    std::ranges::sort(objects, [from](const Handle<T>& a, const Handle<T>& b) {
        const Vec3 toA = a->Host().Position() - from;
        const Vec3 toB = b->Host().Position() - from;
        return glm::dot(toA, toA) < glm::dot(toB, toB);
    });
}

}

OffScreenTargetIndicatorsViewModel::OffScreenTargetIndicatorsViewModel(const SettingsModel& settingsModel,
    const ScenesModel& scenesModel, UIModel& uiModel, ExpeditionChestsModel* expeditionChestsModel,
    CollectableObjectsModel& collectableObjectsModel, EnemiesSpawnModel& enemiesSpawnModel, TimeModel& timeModel,
    const ExpeditionsFacadeModel& expeditionsFacadeModel)
    : _settingsModel(settingsModel)
    , _uiModel(uiModel)
    , _expeditionChestsModel(expeditionChestsModel)
    , _collectableObjectsModel(collectableObjectsModel)
    , _enemiesSpawnModel(enemiesSpawnModel)
    , _timeModel(timeModel)
    , _ignoreEnemies{EnemyType::Bug}
    , _sceneContext(&GameplaySceneContext::Of(scenesModel))
{
    Expedition* run = expeditionsFacadeModel.ActiveExpedition();
    if (!_expeditionChestsModel || !run) {
        return;
    }
    // The settings pointer on the next line is borrowed from the run, whose Ref is kept beside it.
    _activeExpedition = Ref<Expedition>(run);
    _expeditionSettings = &run->Settings();
    _isVisible = true;

    // These calls have to precede the subscriptions: the loop at the end walks the destructibles
    // that the last of them collects.
    CreateUniqueResourcesIndicators();
    CreateChestsIndicators();
    UpdateEnemiesIndicators();
    CreateDestroyObjectIndicators();

    // A chest without a marker changes nothing: the removal finds no match and its result is
    // ignored.
    _expeditionChestsModel->ChestOpened.Subscribe(
        this, [this](Chest& chest) { RemoveMarkerOf(_chestsIndicatorsViewModels, chest.Host()); });
    _collectableObjectsModel.SpawnedCollectableCollected.Subscribe(this, [this](CollectableObject& collectable) {
        RemoveMarkerOf(_uniqueResourcesIndicatorsViewModels, collectable.Host());
    });
    _timeModel.SecondsTick.Subscribe(this, &OffScreenTargetIndicatorsViewModel::UpdateEnemiesIndicators);
    _enemiesSpawnModel.EnemyReleased.Subscribe(
        this, [this](Enemy& enemy) { RemoveMarkerOf(_enemiesIndicatorsViewModels, enemy.Host()); });
    // Completion matters only for a mines run, where it starts the crystal markers.
    if (expeditionsFacadeModel.AlienMinesModel().ActiveExpedition() == run) {
        run->Completed.Subscribe(this, &OffScreenTargetIndicatorsViewModel::OnExpeditionCompleted);
    }
    for (const Handle<DestructibleObject>& object : _expeditionTasksDestructibles) {
        object->Destroyed.Subscribe(this, [this](DestructibleObject& destroyed) {
            RemoveMarkerOf(_expeditionDestroyObjectViewModels, destroyed.Host());
        });
    }
}

void OffScreenTargetIndicatorsViewModel::Dispose()
{
    // Every handler above is this view model's own, so they all end with it, on whichever objects still exist.
    ViewModel::Dispose();
    _expeditionTasksDestructibles.clear();
    _aliveCrystals.reset();
    _closestEnemies.clear();
}

// Gives each collect goal at most one marker, on the first registered collectable whose drop holds
// the goal's item. No match, or a match already collected, means no marker; an item without
// settings gets an empty sprite.
void OffScreenTargetIndicatorsViewModel::CreateUniqueResourcesIndicators()
{
    const std::vector<CollectableObject*> collectables = SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>();
    for (const auto* goal :
        GoalsOf<ExpeditionGoalCollectItemSettings>(*_expeditionSettings, ExpeditionGoalType::CollectItem)) {
        const auto found = std::ranges::find_if(collectables, [goal](const CollectableObject* collectable) {
            return std::ranges::any_of(
                collectable->Drop(), [goal](const ItemTypeAmountPair& item) { return item.id == goal->itemId; });
        });
        if (found == collectables.end() || (*found)->IsCollected()) {
            continue;
        }
        const ItemSettings* item = _settingsModel.Local().Items().Get(goal->itemId);
        _uniqueResourcesIndicatorsViewModels.Add(
            MakeMarker((*found)->Host(), item ? item->icon.Get() : Asset<Sprite>()));
    }
}

// A single find-chests goal is enough to mark the unopened chests, and they all take the icon of
// the first such goal.
void OffScreenTargetIndicatorsViewModel::CreateChestsIndicators()
{
    const auto goals = GoalsOf<ExpeditionsGoalFindChestsSettings>(*_expeditionSettings, ExpeditionGoalType::FindChests);
    if (goals.empty()) {
        return;
    }
    for (const Handle<Chest>& chest : _expeditionChestsModel->NotOpenedChests()) {
        if (chest) {
            _chestsIndicatorsViewModels.Add(MakeMarker(chest->Host(), goals.front()->icon.Get()));
        }
    }
}

// Runs once from the constructor and then on each seconds tick. It gathers the live enemies whose
// type is not ignored, sorts them by distance from the character and marks the nearest ones up to
// the limit.
void OffScreenTargetIndicatorsViewModel::UpdateEnemiesIndicators()
{
    const Vec3 character = CharacterPosition();
    _closestEnemies.clear();
    for (const Handle<Enemy>& enemy : _enemiesSpawnModel.SpawnedEnemies()) {
        if (enemy && std::ranges::count(_ignoreEnemies, enemy->Type()) == 0) {
            _closestEnemies.push_back(enemy);
        }
    }
    SortByDistance(_closestEnemies, character);

    // The span must hold at least this many elements: with one enemy the count is min(2, 1) = 1.
    const int count = std::min(MaxEnemiesIndicators, static_cast<int>(_closestEnemies.size()));
    const auto nearest = std::span(_closestEnemies).first(count);
    // Order does not matter: markers for B and A still serve when the nearest are A and B. If C
    // takes the place of B, the whole list is made anew. With no enemies the test holds trivially
    // and the list is left alone; released enemies leave it through their own event.
    if (std::ranges::all_of(nearest,
            [this](const Handle<Enemy>& enemy) { return HasMarkerOf(_enemiesIndicatorsViewModels, enemy->Host()); })) {
        return;
    }
    std::vector<Ref<OffScreenTargetIndicatorViewModel>> markers;
    for (const Handle<Enemy>& enemy : nearest) {
        const EnemySettings* settings = _settingsModel.Local().Enemies().Get(enemy->Type());
        markers.push_back(MakeMarker(enemy->Host(), settings ? settings->icon.Get() : Asset<Sprite>()));
    }
    _enemiesIndicatorsViewModels.UpdateContent(std::move(markers));
}

void OffScreenTargetIndicatorsViewModel::CreateDestroyObjectIndicators()
{
    for (const auto* goal :
        GoalsOf<ExpeditionGoalDestroyObjectSettings>(*_expeditionSettings, ExpeditionGoalType::DestroyObject)) {
        auto* object = SceneObjectsRegistry::GetTaskObject<DestructibleObject>(goal->taskObjectId, true);
        // A HUD made again after the object fell must not point at its remains.
        if (!object || !object->IsAlive()) {
            continue;
        }
        _expeditionDestroyObjectViewModels.Add(MakeMarker(object->Host(), goal->icon.Get()));
        // Kept so that the constructor can subscribe to the object's destruction.
        _expeditionTasksDestructibles.emplace_back(object);
    }
}

// Gathers the living destructibles that can drop crystals, listens to each and shows the first
// markers. Creating the list, even an empty one, is what lets UpdateCrystalsIndicators go on.
void OffScreenTargetIndicatorsViewModel::OnExpeditionCompleted()
{
    _aliveCrystals.emplace();
    for (DestructibleObject* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
        if (object->IsAlive() && DropsCrystals(*object)) {
            _aliveCrystals->emplace_back(object);
        }
    }
    for (const Handle<DestructibleObject>& crystal : *_aliveCrystals) {
        // Clears what this view model had registered on the crystal, so a second completion does
        // not add a second handler.
        crystal->Destroyed.Unsubscribe(this);
        crystal->Destroyed.Subscribe(this, &OffScreenTargetIndicatorsViewModel::OnCrystalDestroyed);
    }
    UpdateCrystalsIndicators();
}

void OffScreenTargetIndicatorsViewModel::UpdateCrystalsIndicators()
{
    if (!_expeditionSettings || !_aliveCrystals) {
        return;
    }
    // Comes before the sort, which dereferences the handles.
    std::erase_if(*_aliveCrystals, [](const Handle<DestructibleObject>& crystal) { return !crystal; });
    SortByDistance(*_aliveCrystals, CharacterPosition());
    const int count = std::min(MaxCrystalsIndicators, static_cast<int>(_aliveCrystals->size()));
    const auto nearest = std::span(*_aliveCrystals).first(count);
    // The same test as for enemies: a change of order among marked crystals does not rebuild the
    // list.
    if (std::ranges::all_of(nearest, [this](const Handle<DestructibleObject>& crystal) {
            return HasMarkerOf(_crystalsViewModels, crystal->Host());
        })) {
        return;
    }
    const ItemSettings* item = _settingsModel.Local().Items().Get(ItemId::Crystal);
    std::vector<Ref<OffScreenTargetIndicatorViewModel>> markers;
    for (const Handle<DestructibleObject>& crystal : nearest) {
        markers.push_back(MakeMarker(crystal->Host(), item ? item->icon.Get() : Asset<Sprite>()));
    }
    _crystalsViewModels.UpdateContent(std::move(markers));
}

// The crystal leaves the alive list before the refresh, or it could be chosen again. Only the loss
// of a marked crystal causes a refresh: with seven alive and five marked, it leaves six alive and
// four markers, so the nearest five are marked afresh. Losing an unmarked one changes no marker.
void OffScreenTargetIndicatorsViewModel::OnCrystalDestroyed(DestructibleObject& crystal)
{
    crystal.Destroyed.Unsubscribe(this);
    if (_aliveCrystals) {
        std::erase_if(*_aliveCrystals,
            [&crystal](const Handle<DestructibleObject>& alive) { return !alive || alive.Get() == &crystal; });
    }
    if (RemoveMarkerOf(_crystalsViewModels, crystal.Host())) {
        UpdateCrystalsIndicators();
    }
}

// Takes the scene's first base camera, or null when there is none, and the view then never places
// that marker. The canvas scale is read at this moment.
Ref<OffScreenTargetIndicatorViewModel> OffScreenTargetIndicatorsViewModel::MakeMarker(
    SceneObject& target, Asset<Sprite> sprite) const
{
    Canvas& canvas = _uiModel.MainCanvas();
    Camera* camera = _sceneContext && !_sceneContext->BaseCamerasData().empty()
        ? _sceneContext->BaseCamerasData().front().Get()
        : nullptr;
    return Make<OffScreenTargetIndicatorViewModel>(
        std::move(sprite), target, camera, _uiModel.MainCanvasRectTransform(), canvas.ScaleFactor());
}

// Without a scene context or a character the world origin stands in, so sorting still has a point
// to measure from.
Vec3 OffScreenTargetIndicatorsViewModel::CharacterPosition() const
{
    return _sceneContext && _sceneContext->GetCharacter() ? _sceneContext->GetCharacter()->Host().Position()
                                                          : Vec3(0.0f);
}

// Follows is false once the target's handle is dead, so this has to be called while the target
// still exists; a later call finds nothing.
bool OffScreenTargetIndicatorsViewModel::RemoveMarkerOf(Markers& markers, const SceneObject& target)
{
    const auto marker = markers.Find(
        [&target](const Ref<OffScreenTargetIndicatorViewModel>& candidate) { return candidate->Follows(target); });
    return marker && markers.Remove(marker);
}

bool OffScreenTargetIndicatorsViewModel::HasMarkerOf(const Markers& markers, const SceneObject& target)
{
    return static_cast<bool>(markers.Find(
        [&target](const Ref<OffScreenTargetIndicatorViewModel>& candidate) { return candidate->Follows(target); }));
}

}
