#pragma once

#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/gameplay/IExpeditionRuns.h"

namespace Dustreach {

class AlienMinesModel;
class ExpeditionsModel;

/// The rest of the game's one way into runs, whichever kind is on: whether one is, what happens in it, and how strong
/// the current scene's enemies are. It holds nothing of its own. Play and the world reach it as `IExpeditionRuns`.
class ExpeditionsFacadeModel final : public ModelBase, public Gameplay::IExpeditionRuns {
public:
    ExpeditionsFacadeModel(ExpeditionsModel& expeditions, AlienMinesModel& alienMines, InventoryModel& inventory,
        UIModel& ui, ScenesModel& scenes, SettingsModel& settings);

    Event<const std::string&> ExpeditionsStarted;
    Event<> ExpeditionsFailed;
    Event<> ExpeditionsCompleted;
    /// The mines' revive.
    Event<> RequestCharacterRespawn;

    [[nodiscard]] ExpeditionsModel& ExpeditionModel() const { return _expeditionsModel; }
    [[nodiscard]] Dustreach::AlienMinesModel& AlienMinesModel() const { return _alienMinesModel; }

    /// The model whose run is on, the mines first; null without one.
    [[nodiscard]] AbstractExpeditionModel* GetActiveModel() const;
    [[nodiscard]] bool IsExpeditionActive() const override { return GetActiveModel() != nullptr; }
    /// Null without a run.
    [[nodiscard]] Expedition* ActiveExpedition() const;
    [[nodiscard]] Expedition* GetActiveExpedition() const { return ActiveExpedition(); }
    /// In a scene where runs are played, whether or not one is on.
    [[nodiscard]] bool IsCurrentlyInExpeditionScene() const;
    [[nodiscard]] bool IsExpeditionCompleted(Scene scene, int index) const override;
    [[nodiscard]] bool HasExpeditions(Scene scene) const override;

    /// The mines keep a dead character down until their results window revives it.
    [[nodiscard]] Ref<Gameplay::ICharacterDeathProcessor> CreateDeathProcessor(
        Gameplay::Character& character, std::function<void()> respawn) override;
    /// A story run fills as many points as it has enemies, the mines as many of each type as their kill goals ask.
    [[nodiscard]] std::optional<std::vector<Gameplay::EnemySpawnPoint*>> SelectSpawnPoints(
        const std::vector<Handle<Gameplay::EnemySpawnPoint>>& points) const override;
    [[nodiscard]] std::optional<Gameplay::ItemDropConfig> EnemyDrops() const override;
    std::vector<Handle<Gameplay::CollectableObject>> PlaceCollectables() override;

    /// The results of the run that is on; nothing without one.
    void ShowResultsWindow(ShowInHierarchyStrategy strategy, bool withAnimations);
    void NotifyAboutEnemyDeath(const Gameplay::Enemy& enemy) override;
    void NotifyAboutOpenedChest() override;
    void NotifyAboutObjectDestroyed(const Gameplay::DestructibleObject& object) override;
    void ReceiveItem(ItemId item, int amount, const std::string& source) override;
    void ReceiveEquipment(ItemId item, const std::string& source) override;
    [[nodiscard]] float CalculateDifficultyIncrease() const override;
    /// Empty without a run.
    [[nodiscard]] std::vector<Ref<IEquipment>> GetCollectedEquipments() const;
    [[nodiscard]] AbstractExpeditionModel::ItemTally GetCollectedItems() const;

    void Dispose() override;

private:
    void OnDataLoaded() override;
    void Relay(AbstractExpeditionModel& model);

    ExpeditionsModel& _expeditionsModel;
    Dustreach::AlienMinesModel& _alienMinesModel;
    InventoryModel& _inventoryModel;
    UIModel& _uiModel;
    ScenesModel& _scenesModel;
    SettingsModel& _settingsModel;
};

}
