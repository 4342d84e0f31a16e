#pragma once

#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/expeditions/ExpeditionsSettings.h"

namespace Dustreach {

class ExpeditionInventory;
class ResourcesPackPurchaseProcessor;
class StatisticsModel;

ENGINE_ENUM(ExpeditionLockReason, None, LowCombatPower, PreviousScenarioNotComplete);

/// How far the player has come in each location's list of expeditions. Both indices only grow.
class ExpeditionsModelData final : public ModelDataBase {
public:
    explicit ExpeditionsModelData(const std::vector<Scene>& ownerScenes);

    /// -1 for none, and for a location that owns no expeditions.
    [[nodiscard]] int LastCompletedExpedition(Scene scene) const;
    [[nodiscard]] int HighestPlayedExpedition(Scene scene) const;
    void UpdateLastCompletedExpedition(Scene scene, int index);
    void UpdateHighestPlayedExpedition(Scene scene, int index);

private:
    struct Progress {
        int lastCompleted = 0;
        int highestPlayed = 0;
    };

    std::map<Scene, Progress> _progress;
};

/// The expeditions of the story locations: which are open, starting one, what its completion pays, and leaving it.
class ExpeditionsModel final : public AbstractExpeditionModel {
public:
    ExpeditionsModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory,
        SceneSwitchingModel& sceneSwitching, ScenesModel& scenes, GlobalProgressModel& globalProgress,
        PlexoraModel& plexora, StoreModel& store, StatisticsModel& statistics);
    ~ExpeditionsModel() override;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

    [[nodiscard]] bool WasAdditionalResourcesAdWatched() const override { return _wasAdditionalResourcesAdWatched; }
    [[nodiscard]] ItemId BonusResourceId() const override { return ItemId::Coins; }
    [[nodiscard]] StoreProductName BonusResourceProductName() const override { return StoreProductName::DoubleCoins; }
    [[nodiscard]] float BonusResourceMultiplier() const override { return _bonusResourceMultiplier; }
    [[nodiscard]] AdPlacement MoreResourcesAdPlacement() const override
    {
        return AdPlacement::rew_GetMoreCoinsForExpedition;
    }
    [[nodiscard]] Asset<Sprite> GetIcon() const override { return _expeditionsSettings.Icon().Get(); }
    /// Ten kills' worth of coins by default; the level is not used.
    [[nodiscard]] int GetResourceAdRewardAmount(int level) const override;
    [[nodiscard]] std::vector<Ref<IEquipment>> GetCollectedEquipments() const override;
    [[nodiscard]] ItemTally GetCollectedItems() const override;
    void ShowExpeditionResultWindow(ShowInHierarchyStrategy strategy, bool withAnimations) override;
    /// The tally of the running run; null outside one.
    [[nodiscard]] const ExpeditionInventory* Inventory() const { return _inventory.Get(); }

    [[nodiscard]] int GetLastCompletedExpeditionIndex(Scene scene) const
    {
        return _data.LastCompletedExpedition(scene);
    }
    /// -1, with an error, for settings that are not in the location's list.
    [[nodiscard]] int GetExpeditionIndex(const ExpeditionSettings& settings, Scene scene) const;
    [[nodiscard]] bool IsExpeditionCompleted(const ExpeditionSettings& settings, Scene scene) const;
    [[nodiscard]] bool IsExpeditionNew(const ExpeditionSettings& settings, Scene scene) const;
    /// Open when the one before it is completed and the character is strong enough.
    [[nodiscard]] bool IsExpeditionUnlocked(
        const ExpeditionSettings& settings, Scene scene, ExpeditionLockReason& reason) const;
    [[nodiscard]] bool HasExpeditions(Scene scene) const;
    [[nodiscard]] bool IsCurrentlyInExpeditionScene() const;
    [[nodiscard]] float CalculateRequiredCombatPower(const ExpeditionSettings& settings) const;
    /// In percent: that of the given run; without one, that of the current location's next expedition to beat.
    [[nodiscard]] float GetEnemyDifficultyIncrease(const ExpeditionSettings* settings) const;
    [[nodiscard]] bool IsCoinsBonusBought() const;

    /// The caller has made sure that the player holds the energy.
    void StartExpedition(const ExpeditionSettings& settings);
    /// Back to the story's location; a run that is not complete has failed.
    void ExitExpedition();
    /// A pack that held a unique part stands in for playing the expeditions that would have found it.
    void CompleteAllExpeditionsWithRequirement(ItemId item);

    void Dispose() override;

private:
    void OnDataLoaded() override;
    void OnGetMoreResourcesAdWatched(int rewardAmount) override;
    void OnExpeditionCompleted() override;
    [[nodiscard]] bool IsReadyToShowExpeditionResults() const override;
    void OnTimerEnded() override;
    void OnPurchaseCompleted(const StoreProduct& product) override;
    void ListenToResourcesPacks();
    void DisposeInventory();
    /// What a run's collect goals ask for is found on that run alone, and goes with it, so a replay looks for it again.
    void ClearFinds(const Expedition& run);
    [[nodiscard]] const ExpeditionsSettings::List* CurrentSceneList() const;

    StatisticsModel& _statisticsModel;
    const ExpeditionsSettings& _expeditionsSettings;
    ExpeditionsModelData _data;
    std::set<Scene> _expeditionsScenes;
    Ref<ResourcesPackPurchaseProcessor> _resourcesPackPurchaseProcessor;
    Ref<ExpeditionInventory> _inventory;
    bool _wasAdditionalResourcesAdWatched = false;
    float _bonusResourceMultiplier;
};

}
