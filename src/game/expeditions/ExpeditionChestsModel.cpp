/*
 * Places the chests once, in the constructor, for the kind of run that is active, and listens to
 * each with the handler of that kind. The run and its scene context must therefore exist before
 * this model is made, or no chests appear. An opened chest passes through its handler, which drops
 * the loot, into `FinishOpening`, which updates the unopened list and tells the others. The
 * spawned list stays whole until `Dispose`, so that comparing the two lists reveals the last
 * chest.
 */
#include "game/expeditions/ExpeditionChestsModel.h"

#include "game/cinematics/AlienMinesSceneContext.h"
#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionSceneContext.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/world/drops/ItemsDropModel.h"

namespace Dustreach {

namespace {

constexpr int AnyNumberOfPickups = std::numeric_limits<int>::max();
// Each drop carries a single item, so a count of 3 becomes three separate drops.
constexpr int OneOfEach = 1;

}

ExpeditionChestsModel::ExpeditionChestsModel(
    Gameplay::ItemsDropModel& drops, ScenesModel& scenes, SettingsModel& settings, ExpeditionsFacadeModel& expeditions)
    : _itemsDropModel(drops)
    , _scenesModel(scenes)
    , _settingsModel(settings)
    , _expeditionsFacadeModel(expeditions)
{
    if (_expeditionsFacadeModel.ExpeditionModel().IsExpeditionActive()) {
        SpawnExpeditionChests();
    } else if (_expeditionsFacadeModel.AlienMinesModel().IsExpeditionActive()) {
        SpawnMinesChests();
    }
}

int ExpeditionChestsModel::DrawCount(const std::vector<int>& bounds)
{
    if (bounds.empty()) {
        return 0;
    }
    // The upper bound of `Random::Range` is exclusive for integers, hence the added one: {2, 4}
    // draws from 2 up to, but not including, 5, which gives 2, 3 or 4.
    return bounds.size() == 1 ? bounds[0] : Random::Range(bounds[0], bounds[1] + 1);
}

void ExpeditionChestsModel::SpawnExpeditionChests()
{
    const auto* context = _scenesModel.TryGetActiveSceneContext<ExpeditionSceneContext>();
    if (!context) {
        return;
    }
    std::vector<Pose> points;
    for (const Handle<Gameplay::CollectableObjectChestSpawnPoint>& point : context->ChestsSpawnPoints()) {
        points.push_back({point->Host().Position(), point->Host().Rotation()});
    }
    // `ActiveExpedition` is not null here, because the constructor calls this only while the run
    // is active.
    const ExpeditionSettings& run = _expeditionsFacadeModel.ExpeditionModel().ActiveExpedition()->Settings();
    Spawn(std::move(points), run.chestsCount, _settingsModel.Local().Expeditions().ChestTemplate(),
        &ExpeditionChestsModel::OnExpeditionChestOpened, run.name);
}

void ExpeditionChestsModel::SpawnMinesChests()
{
    const auto* context = _scenesModel.TryGetActiveSceneContext<AlienMinesSceneContext>();
    if (!context) {
        return;
    }
    std::vector<Pose> points;
    for (const Vec3& point : context->ChestsSpawnPoints()) {
        // The mines give positions only, so the pose keeps its default rotation.
        points.push_back({.position = point});
    }
    Spawn(std::move(points), _expeditionsFacadeModel.AlienMinesModel().ActiveExpedition()->Settings().chestsCount,
        _settingsModel.Local().AlienMines().ChestTemplate(), &ExpeditionChestsModel::OnMinesChestOpened, {});
}

void ExpeditionChestsModel::Spawn(std::vector<Pose> points, int chestsCount, const LazyAsset<Template>& chestTemplate,
    OpeningHandler handler, std::string_view runName)
{
    const std::vector<Pose> taken = Random::TakeInRandomOrder(points, chestsCount);
    // A run without chests, or a scene without points, ends here before the template is looked at,
    // so neither logs an error.
    if (taken.empty()) {
        return;
    }
    if (!chestTemplate.Get()) {
        if (runName.empty()) {
            OrvoLogger::LogError("Chest template {} is missing", chestTemplate.Name());
        } else {
            OrvoLogger::LogError("Chest template {} is missing for the expedition {}", chestTemplate.Name(), runName);
        }
        return;
    }
    SpawnChests(*chestTemplate.Get(), taken, chestsCount, handler);
}

void ExpeditionChestsModel::SpawnChests(
    const Template& chestTemplate, const std::vector<Pose>& points, int chestsCount, OpeningHandler handler)
{
    // `points` holds only those already drawn, so a shortfall means that the scene had too few.
    // With 5 chests wanted and 3 points, the error is logged and 3 chests still appear.
    if (std::ssize(points) < chestsCount) {
        OrvoLogger::LogError("Scene {} has not enough spawn points for chests.", _scenesModel.CurrentScene());
    }
    for (const Pose& point : points) {
        auto& chest = chestTemplate.Instantiate(point.position, point.rotation).Get<Chest>();
        chest.Opened.Subscribe(this, handler);
        _spawnedChests.emplace_back(chest);
        _notOpenedChests.emplace_back(chest);
    }
}

void ExpeditionChestsModel::OnExpeditionChestOpened(Chest& chest)
{
    const ExpeditionsRemoteSettings& remote = _settingsModel.Remote().Expeditions();
    // The added one makes the maximum reachable: a minimum of 1 and a maximum of 3 give 1, 2 or 3
    // drafts.
    DropDrafts(chest, Random::Range(remote.ChestDraftsDropMinValue(), remote.ChestDraftsDropMaxValue() + 1));

    // The last chest of a run that has given no equipment yet gives a piece for certain.
    const bool isLast = std::ranges::all_of(_spawnedChests, [&](const Handle<Chest>& other) {
        // The chest being opened is still in `_notOpenedChests`, since `FinishOpening` runs last,
        // so it is let through by its address. With A opened and C closed, opening B fails at C;
        // opening C after both passes for all three.
        return other == &chest || std::ranges::find(_notOpenedChests, other) == _notOpenedChests.end();
    });
    const float chance = isLast && !_wasAnyEquipmentDropped ? 1.0f : remote.ChestEquipmentDropChance();
    const auto& equipment = _settingsModel.Local().Items().Equipment();
    // The size test also guards the index below. With no equipment configured nothing drops, and
    // the flag stays unset.
    if (Random::Value() <= chance && !equipment.empty()) {
        Drop(chest, equipment[Random::Range(0, static_cast<int>(equipment.size()))]->id);
        _wasAnyEquipmentDropped = true;
    }
    FinishOpening(chest);
}

void ExpeditionChestsModel::OnMinesChestOpened(Chest& chest)
{
    const AlienMinesConfig& config = _settingsModel.Remote().AlienMines().Config();
    DropDrafts(chest, DrawCount(config.draftDrops));
    // The count is drawn once, in the initialiser; drawing it in the condition would roll anew
    // after each drop.
    for (int poison = DrawCount(config.poisonDrops); poison > 0; --poison) {
        Drop(chest, ItemId::Poison);
    }
    FinishOpening(chest);
}

void ExpeditionChestsModel::DropDrafts(const Chest& chest, int count)
{
    const auto& drafts = _settingsModel.Local().Items().Drafts();
    // Every pass picks on its own, so one chest can give the same draft more than once. An empty
    // list ends the loop before it is indexed.
    for (int drop = 0; drop < count && !drafts.empty(); ++drop) {
        Drop(chest, drafts[Random::Range(0, static_cast<int>(drafts.size()))].id);
    }
}

void ExpeditionChestsModel::Drop(const Chest& chest, ItemId item)
{
    _itemsDropModel.Drop3dItem(
        {item, OneOfEach}, chest.Host().Position(), ResourceMovementSource::WorldChestDrop, AnyNumberOfPickups);
}

void ExpeditionChestsModel::FinishOpening(Chest& chest)
{
    ++_openedChestsCount;
    // The chest leaves the list before anyone is told, so whoever reads `NotOpenedChests` in
    // answer to the notification or the event no longer finds it there. The loot handlers need it
    // listed until now.
    std::erase(_notOpenedChests, &chest);
    _expeditionsFacadeModel.NotifyAboutOpenedChest();
    ChestOpened.Raise(chest);
}

void ExpeditionChestsModel::Dispose()
{
    for (const Handle<Chest>& chest : _spawnedChests) {
        // A chest may have been destroyed before the model is disposed, and its handle then tests
        // false.
        if (chest) {
            chest->Opened.Unsubscribe(this);
        }
    }
    _spawnedChests.clear();
    _notOpenedChests.clear();
}

}
