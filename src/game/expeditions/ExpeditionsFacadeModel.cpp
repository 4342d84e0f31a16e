/*
 * Stands between the rest of the game and the two models that play runs. Calls about the run in
 * progress go to the mines model while a mines run is on and otherwise to the story model; the
 * choice is made anew on each call. Events travel the other way, relayed from both models, so a
 * listener need not know which kind is being played. Some answers belong to one kind: collectables
 * and completion come from the story side, the death processor from the mines.
 */
#include "game/expeditions/ExpeditionsFacadeModel.h"

#include "game/expeditions/ExpeditionSceneContext.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesCharacterDeathProcessor.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/enemies/EnemySpawnPoint.h"

namespace Dustreach {

using Gameplay::EnemySpawnPoint;
using Gameplay::EnemyType;

namespace {

std::vector<EnemySpawnPoint*> AllOf(const std::vector<Handle<EnemySpawnPoint>>& points)
{
    std::vector<EnemySpawnPoint*> all;
    for (const Handle<EnemySpawnPoint>& point : points) {
        all.push_back(point.Get());
    }
    return all;
}

// As many points of each type as the level's kill goals ask for; a later pair of a type replaces the earlier one.
std::vector<EnemySpawnPoint*> SelectMinesSpawnPoints(
    const Expedition& run, const std::vector<Handle<EnemySpawnPoint>>& points)
{
    std::vector<std::pair<EnemyType, int>> counts;
    // GoalsOf selects by goal type, which is what the static_cast below relies on.
    for (const Ref<ExpeditionGoal>& goal : run.GoalsOf(ExpeditionGoalType::KillEnemies)) {
        for (const EnemyTypeCountPair& pair :
            static_cast<const ExpeditionGoalKillEnemiesSettings&>(goal->Settings()).enemiesToKill) {
            const auto known = std::ranges::find(counts, pair.enemyType, &std::pair<EnemyType, int>::first);
            if (known == counts.end()) {
                counts.emplace_back(pair.enemyType, pair.count);
            } else {
                // Scout 3 followed by Scout 5 asks for 5 points, not 8.
                known->second = pair.count;
            }
        }
    }
    std::vector<EnemySpawnPoint*> selected;
    for (const auto& [type, count] : counts) {
        std::vector<EnemySpawnPoint*> ofType;
        for (const Handle<EnemySpawnPoint>& point : points) {
            if (point->GetEnemyType() == type) {
                ofType.push_back(point.Get());
            }
        }
        // Tested before the missing-point error, so a type that asks for no enemies is not
        // reported.
        if (count < 1) {
            continue;
        }
        if (ofType.empty()) {
            OrvoLogger::LogError("Missing spawn point for goal to kill {}", type);
            continue;
        }
        std::ranges::copy(Random::TakeInRandomOrder(ofType, count), std::back_inserter(selected));
    }
    return selected;
}

/// Whether every drop of the collectable serves a collect goal of the run that is already met.
bool OnlyServesCompletedGoals(const Gameplay::CollectableObject& collectable, const Expedition& run)
{
    // A single met goal has to cover all the drops: with goals for A and B both met, a collectable
    // that drops A and B is still placed. One without drops matches any met goal.
    return std::ranges::any_of(run.GoalsOf(ExpeditionGoalType::CollectItem), [&](const Ref<ExpeditionGoal>& goal) {
        const auto& settings = static_cast<const ExpeditionGoalCollectItemSettings&>(goal->Settings());
        return goal->CheckCompletion() && std::ranges::all_of(collectable.Drop(), [&](const ItemTypeAmountPair& drop) {
            return drop.id == settings.itemId;
        });
    });
}

}

ExpeditionsFacadeModel::ExpeditionsFacadeModel(ExpeditionsModel& expeditions, Dustreach::AlienMinesModel& alienMines,
    InventoryModel& inventory, UIModel& ui, ScenesModel& scenes, SettingsModel& settings)
    : _expeditionsModel(expeditions)
    , _alienMinesModel(alienMines)
    , _inventoryModel(inventory)
    , _uiModel(ui)
    , _scenesModel(scenes)
    , _settingsModel(settings)
{
}

// Relay covers the events both models share through their base class; the respawn request belongs
// to the mines model alone, so it is subscribed here.
void ExpeditionsFacadeModel::OnDataLoaded()
{
    Relay(_expeditionsModel);
    Relay(_alienMinesModel);
    _alienMinesModel.RequestCharacterRespawn.Subscribe(this, [this] { RequestCharacterRespawn.Raise(); });
}

// Subscribes with this object as the key, by which Dispose removes the handlers again. An event
// added here needs a line in Dispose for each of the two models.
void ExpeditionsFacadeModel::Relay(AbstractExpeditionModel& model)
{
    model.ExpeditionsStarted.Subscribe(this, [this](const std::string& scene) { ExpeditionsStarted.Raise(scene); });
    model.ExpeditionsCompleted.Subscribe(this, [this] { ExpeditionsCompleted.Raise(); });
    model.ExpeditionsFailed.Subscribe(this, [this] { ExpeditionsFailed.Raise(); });
}

void ExpeditionsFacadeModel::Dispose()
{
    _expeditionsModel.ExpeditionsStarted.Unsubscribe(this);
    _expeditionsModel.ExpeditionsCompleted.Unsubscribe(this);
    _expeditionsModel.ExpeditionsFailed.Unsubscribe(this);
    _alienMinesModel.ExpeditionsStarted.Unsubscribe(this);
    _alienMinesModel.ExpeditionsCompleted.Unsubscribe(this);
    _alienMinesModel.ExpeditionsFailed.Unsubscribe(this);
    _alienMinesModel.RequestCharacterRespawn.Unsubscribe(this);
}

AbstractExpeditionModel* ExpeditionsFacadeModel::GetActiveModel() const
{
    if (_alienMinesModel.IsExpeditionActive()) {
        return &_alienMinesModel;
    }
    return _expeditionsModel.IsExpeditionActive() ? &_expeditionsModel : nullptr;
}

Expedition* ExpeditionsFacadeModel::ActiveExpedition() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->ActiveExpedition() : nullptr;
}

bool ExpeditionsFacadeModel::IsCurrentlyInExpeditionScene() const
{
    return _expeditionsModel.IsCurrentlyInExpeditionScene() || _alienMinesModel.IsCurrentlyInExpeditionScene();
}

bool ExpeditionsFacadeModel::IsExpeditionCompleted(Scene scene, int index) const
{
    const ExpeditionsSettings::List* list = _settingsModel.Local().Expeditions().Get(scene);
    // Whatever has no expedition behind it counts as completed: in a list of three, indices 3 and
    // -1 give true without asking the model. These tests must stay ahead of the indexing.
    return !list || index < 0 || index >= std::ssize(*list)
        || _expeditionsModel.IsExpeditionCompleted(*(*list)[index], scene);
}

bool ExpeditionsFacadeModel::HasExpeditions(Scene scene) const
{
    // Asks only whether the scene has a list; ExpeditionsModel::HasExpeditions also wants it to
    // have an entry.
    return _settingsModel.Local().Expeditions().Get(scene) != nullptr;
}

Ref<Gameplay::ICharacterDeathProcessor> ExpeditionsFacadeModel::CreateDeathProcessor(
    Gameplay::Character& character, std::function<void()> respawn)
{
    // Outside the mines there is no processor, and the respawn callback is dropped unused.
    if (!_alienMinesModel.IsExpeditionActive()) {
        return nullptr;
    }
    return Make<AlienMinesCharacterDeathProcessor>(
        _uiModel, *this, character, GameplaySceneContext::Of(_scenesModel), std::move(respawn));
}

std::optional<std::vector<EnemySpawnPoint*>> ExpeditionsFacadeModel::SelectSpawnPoints(
    const std::vector<Handle<EnemySpawnPoint>>& points) const
{
    if (_alienMinesModel.IsExpeditionActive()) {
        return SelectMinesSpawnPoints(*ActiveExpedition(), points);
    }
    if (!IsExpeditionActive()) {
        // No value says that no run is on; an empty list would say that a run is on and fills no
        // points.
        return std::nullopt;
    }
    const Expedition* run = ActiveExpedition();
    // With eight points and an enemiesCount of 5, five points are drawn.
    return Random::TakeInRandomOrder(AllOf(points), run ? run->Settings().enemiesCount : 0);
}

std::optional<Gameplay::ItemDropConfig> ExpeditionsFacadeModel::EnemyDrops() const
{
    if (const Expedition* run = ActiveExpedition()) {
        return run->EnemyDropsProvider().GetDrops();
    }
    return std::nullopt;
}

std::vector<Handle<Gameplay::CollectableObject>> ExpeditionsFacadeModel::PlaceCollectables()
{
    const Scene scene = _scenesModel.CurrentScene();
    // Asks the story model directly, so a mines run places nothing here.
    const Expedition* run = _expeditionsModel.ActiveExpedition();
    const auto* context = run ? _scenesModel.TryGetActiveSceneContext<ExpeditionSceneContext>() : nullptr;
    if (!context) {
        return {};
    }
    // A copy, because each point used is erased from it: no point gets two collectables, and the
    // scene's own list stays whole.
    std::vector<Handle<Gameplay::CollectableObjectSpawnPoint>> points = context->CollectableObjectsSpawnPoints();
    std::vector<Handle<Gameplay::CollectableObject>> placed;
    for (const LazyAsset<Template>& collectable : run->Settings().collectables) {
        const Asset<Template>& asset = collectable.Get();
        // The prototype is inspected before anything is instantiated, so a collectable that fails
        // a check never appears in the scene.
        const auto* prototype = asset ? asset->Prototype().Find<Gameplay::CollectableObject>() : nullptr;
        if (!prototype || prototype->Guid().empty()) {
            OrvoLogger::LogError("Can't spawn collectable item {} because its guid is empty", collectable.Name());
            continue;
        }
        if (points.empty()) {
            OrvoLogger::LogError("There are not enough spawn points for collectables on scene {}", scene);
            break;
        }
        // A collectable skipped here takes no point, which leaves more for those after it.
        if (OnlyServesCompletedGoals(*prototype, *run)) {
            continue;
        }
        const auto point = points.begin() + Random::Range(0, static_cast<int>(points.size()));
        const SceneObject& spot = (*point)->Host();
        placed.emplace_back(asset->Instantiate(spot.Position(), spot.Rotation()).Get<Gameplay::CollectableObject>());
        // Erased last, since spot was reached through this handle.
        points.erase(point);
    }
    return placed;
}

void ExpeditionsFacadeModel::ShowResultsWindow(ShowInHierarchyStrategy strategy, bool withAnimations)
{
    if (AbstractExpeditionModel* model = GetActiveModel()) {
        model->ShowExpeditionResultWindow(strategy, withAnimations);
    }
}

void ExpeditionsFacadeModel::NotifyAboutEnemyDeath(const Gameplay::Enemy& enemy)
{
    // Without a run the notice is dropped, so the caller need not check first. The two methods
    // below do the same.
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnEnemyDead(enemy);
    }
}

void ExpeditionsFacadeModel::NotifyAboutOpenedChest()
{
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnChestOpened();
    }
}

void ExpeditionsFacadeModel::NotifyAboutObjectDestroyed(const Gameplay::DestructibleObject& object)
{
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnObjectDestroyed(object);
    }
}

void ExpeditionsFacadeModel::ReceiveItem(ItemId item, int amount, const std::string& source)
{
    // What is found in the mines goes to the mines model instead of the inventory. Otherwise it is
    // added at once, and the story run's tally hears of it through the inventory's change event.
    if (_alienMinesModel.IsExpeditionActive()) {
        _alienMinesModel.OnItemReceived(item, amount, source);
    } else {
        _inventoryModel.Add(item, amount, source);
    }
}

void ExpeditionsFacadeModel::ReceiveEquipment(ItemId item, const std::string& source)
{
    // A piece from the mines is the player's only once its level is cleared.
    const bool isMinesRun = _alienMinesModel.IsExpeditionActive();
    // The kind of run was read once above, so the piece is created and handed over under the same
    // rule.
    Ref<IEquipment> piece = _inventoryModel.GetEquipmentManager().CreateNewEquipment(
        source, item, Rarity::Common, Grade::GradeI, !isMinesRun);
    if (isMinesRun) {
        _alienMinesModel.OnEquipmentReceived(std::move(piece), source);
    }
}

float ExpeditionsFacadeModel::CalculateDifficultyIncrease() const
{
    // In the mines the current level decides. Elsewhere it is the active story run; with none, the
    // null passed below makes the story model fall back on the scene's progress, so enemies have a
    // strength outside runs as well.
    if (_alienMinesModel.IsExpeditionActive()) {
        return _alienMinesModel.GetEnemyDifficultyIncrease(_alienMinesModel.CurrentLevelIndex());
    }
    const Expedition* expedition = _expeditionsModel.ActiveExpedition();
    return _expeditionsModel.GetEnemyDifficultyIncrease(expedition ? &expedition->Settings() : nullptr);
}

std::vector<Ref<IEquipment>> ExpeditionsFacadeModel::GetCollectedEquipments() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->GetCollectedEquipments() : std::vector<Ref<IEquipment>>();
}

AbstractExpeditionModel::ItemTally ExpeditionsFacadeModel::GetCollectedItems() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->GetCollectedItems() : AbstractExpeditionModel::ItemTally();
}

}
