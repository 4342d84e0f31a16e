#pragma once

#include "game/expeditions/AbstractExpeditionModel.h"

namespace Dustreach {

class AlienMinesModel;
class ExpeditionsModel;

/// The rest of the game's one way into runs, whichever kind is on: whether one is, what happens in it, and how strong
/// the current scene's enemies are. It holds nothing of its own.
class ExpeditionsFacadeModel final : public ModelBase {
public:
    ExpeditionsFacadeModel(ExpeditionsModel& expeditions, AlienMinesModel& alienMines, InventoryModel& inventory);

    Event<const std::string&> ExpeditionsStarted;
    Event<> ExpeditionsFailed;
    Event<> ExpeditionsCompleted;
    /// The mines' revive.
    Event<> RequestCharacterRespawn;

    [[nodiscard]] ExpeditionsModel& ExpeditionModel() const { return _expeditionsModel; }
    [[nodiscard]] Dustreach::AlienMinesModel& AlienMinesModel() const { return _alienMinesModel; }

    /// The model whose run is on, the mines first; null without one.
    [[nodiscard]] AbstractExpeditionModel* GetActiveModel() const;
    [[nodiscard]] bool IsExpeditionActive() const { return GetActiveModel() != nullptr; }
    /// Null without a run.
    [[nodiscard]] Expedition* ActiveExpedition() const;
    [[nodiscard]] Expedition* GetActiveExpedition() const { return ActiveExpedition(); }
    /// In a scene where runs are played, whether or not one is on.
    [[nodiscard]] bool IsCurrentlyInExpeditionScene() const;

    /// The results of the run that is on; nothing without one.
    void ShowResultsWindow(ShowInHierarchyStrategy strategy, bool withAnimations);
    void NotifyAboutEnemyDeath(const Gameplay::Enemy& enemy);
    void NotifyAboutOpenedChest();
    void NotifyAboutObjectDestroyed(const Gameplay::DestructibleObject& object);
    /// A drop of the running run; outside one it goes straight to the inventory.
    void ReceiveItem(ItemId item, int amount, const std::string& source);
    /// One common piece of the first grade, worn at once if its slot is free.
    void ReceiveEquipment(ItemId item, const std::string& source);
    /// In percent, for the enemies of the current scene.
    [[nodiscard]] float CalculateDifficultyIncrease() const;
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
};

}
