#pragma once

#include "engine/core/LazyAsset.h"
#include "game/items/ItemId.h"
#include "game/models/ModelBase.h"

namespace Dustreach::Gameplay {
class ItemsDropModel;
}

namespace Dustreach {

class Chest;
class ExpeditionsFacadeModel;
class ScenesModel;
class SettingsModel;
struct ExpeditionSettings;

/// Puts a run's chests at random points of its scene, and pays for each one that is broken open: drafts and often a
/// piece of gear in a scene expedition, drafts and venom in the mines.
class ExpeditionChestsModel final : public ModelBase {
public:
    ExpeditionChestsModel(Gameplay::ItemsDropModel& drops, ScenesModel& scenes, SettingsModel& settings,
        ExpeditionsFacadeModel& expeditions);

    /// After its drops were credited and the goals have counted it.
    Event<Chest&> ChestOpened;

    /// In the order in which they were placed.
    [[nodiscard]] const std::vector<Handle<Chest>>& NotOpenedChests() const { return _notOpenedChests; }

    void Dispose() override;

    /// Of a value drawn from a list of bounds: none gives 0, one is the value, two or more give a number between the
    /// first two, both included.
    [[nodiscard]] static int DrawCount(const std::vector<int>& bounds);

private:
    using OpeningHandler = void (ExpeditionChestsModel::*)(Chest&);
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void SpawnExpeditionChests();
    void SpawnMinesChests();
    /// `runName` is that of a scene expedition, and empty in the mines.
    void Spawn(std::vector<Pose> points, int chestsCount, const LazyAsset<Template>& chestTemplate,
        OpeningHandler handler, std::string_view runName);
    void SpawnChests(
        const Template& chestTemplate, const std::vector<Pose>& points, int chestsCount, OpeningHandler handler);
    void OnExpeditionChestOpened(Chest& chest);
    void OnMinesChestOpened(Chest& chest);
    void DropDrafts(const Chest& chest, int count);
    void Drop(const Chest& chest, ItemId item);
    void FinishOpening(Chest& chest);

    Gameplay::ItemsDropModel& _itemsDropModel;
    ScenesModel& _scenesModel;
    SettingsModel& _settingsModel;
    ExpeditionsFacadeModel& _expeditionsFacadeModel;
    std::vector<Handle<Chest>> _spawnedChests;
    std::vector<Handle<Chest>> _notOpenedChests;
    int _openedChestsCount = 0;
    bool _wasAnyEquipmentDropped = false;
};

}
