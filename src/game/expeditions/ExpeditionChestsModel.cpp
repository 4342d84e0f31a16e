#include "game/expeditions/ExpeditionChestsModel.h"

#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionSceneContext.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/world/drops/ItemsDropModel.h"

namespace Dustreach {

namespace {

constexpr int AnyNumberOfPickups = std::numeric_limits<int>::max();
constexpr int OneOfEach = 1;

/// The first `count` of the points, in an order drawn afresh for every run.
std::vector<const SceneObject*> Shuffled(std::vector<const SceneObject*> points, int count)
{
    std::vector<std::pair<int, const SceneObject*>> keyed;
    for (const SceneObject* point : points) {
        keyed.emplace_back(Random::Range(0, std::numeric_limits<int>::max()), point);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<int, const SceneObject*>::first);
    keyed.resize(std::min(keyed.size(), static_cast<size_t>(std::max(count, 0))));
    std::vector<const SceneObject*> taken;
    for (const auto& [key, point] : keyed) {
        taken.push_back(point);
    }
    return taken;
}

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
    }
}

void ExpeditionChestsModel::SpawnExpeditionChests()
{
    const auto* context = _scenesModel.TryGetActiveSceneContext<ExpeditionSceneContext>();
    if (!context) {
        return;
    }
    std::vector<const SceneObject*> points;
    for (const Handle<Gameplay::CollectableObjectChestSpawnPoint>& point : context->ChestsSpawnPoints()) {
        points.push_back(&point->Host());
    }
    const ExpeditionSettings& settings = _expeditionsFacadeModel.ExpeditionModel().ActiveExpedition()->Settings();
    const std::vector<const SceneObject*> taken = Shuffled(points, settings.chestsCount);
    const LazyAsset<Template>& chestTemplate = _settingsModel.Local().Expeditions().ChestTemplate();
    if (taken.empty()) {
        return;
    }
    if (!chestTemplate.Get()) {
        OrvoLogger::LogError("The chest template {} of ExpeditionsSettings is missing", chestTemplate.Name());
        return;
    }
    SpawnChests(*chestTemplate.Get(), taken, settings.chestsCount, &ExpeditionChestsModel::OnExpeditionChestOpened);
}

void ExpeditionChestsModel::SpawnChests(const Template& chestTemplate, const std::vector<const SceneObject*>& points,
    int chestsCount, OpeningHandler handler)
{
    if (std::ssize(points) < chestsCount) {
        OrvoLogger::LogError("Scene {} has not enough spawn points for chests.", _scenesModel.CurrentScene());
    }
    for (const SceneObject* point : points) {
        auto& chest = chestTemplate.Instantiate(point->Position(), point->Rotation()).Get<Chest>();
        chest.Opened.Subscribe(this, handler);
        _spawnedChests.emplace_back(chest);
        _notOpenedChests.emplace_back(chest);
    }
}

void ExpeditionChestsModel::OnExpeditionChestOpened(Chest& chest)
{
    const ExpeditionsRemoteSettings& remote = _settingsModel.Remote().Expeditions();
    DropDrafts(chest, Random::Range(remote.ChestDraftsDropMinValue(), remote.ChestDraftsDropMaxValue() + 1));

    // The last chest of a run that has given no equipment yet gives a piece for certain.
    const bool isLast = std::ranges::all_of(_spawnedChests, [&](const Handle<Chest>& other) {
        return other == &chest || std::ranges::find(_notOpenedChests, other) == _notOpenedChests.end();
    });
    const float chance = isLast && !_wasAnyEquipmentDropped ? 1.0f : remote.ChestEquipmentDropChance();
    const auto& equipment = _settingsModel.Local().Items().Equipment();
    if (Random::Value() <= chance && !equipment.empty()) {
        Drop(chest, equipment[Random::Range(0, static_cast<int>(equipment.size()))]->id);
        _wasAnyEquipmentDropped = true;
    }
    FinishOpening(chest);
}

void ExpeditionChestsModel::DropDrafts(const Chest& chest, int count)
{
    const auto& drafts = _settingsModel.Local().Items().Drafts();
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
    std::erase(_notOpenedChests, &chest);
    _expeditionsFacadeModel.NotifyAboutOpenedChest();
    ChestOpened.Raise(chest);
}

void ExpeditionChestsModel::Dispose()
{
    for (const Handle<Chest>& chest : _spawnedChests) {
        if (chest) {
            chest->Opened.Unsubscribe(this);
        }
    }
    _spawnedChests.clear();
    _notOpenedChests.clear();
}

}
