#pragma once

#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/expeditions/mines/AlienMinesInventory.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach {

struct AlienMinesModelData final : ModelDataBase {
    AlienMinesModelData();

    /// The lowest level not yet cleared.
    int levelIndex = 0;
    /// What the mines tab last showed as the current level.
    int lastSeenLevelIndex = -1;
    int allTasksCompletedShowTimesOnGameStart = 0;
    int allTasksCompletedShowTimesFromComingSoon = 0;
    /// The highest current level at which a run was started.
    int highestPlayedLevelIndex = -1;
    bool wasAlienMinesIntroduced = false;

private:
    void DataLoaded(const SavedValues& values) override;
};

/// The ladder of the alien mines: the player always stands before the lowest level not yet cleared, and each level
/// is harder than the last by a fixed step. A run keeps what it collects apart until its level is cleared.
class AlienMinesModel final : public AbstractExpeditionModel {
public:
    AlienMinesModel(UIModel& ui, GlobalProgressModel& globalProgress, SceneSwitchingModel& sceneSwitching,
        SettingsModel& settings, InventoryModel& inventory, ScenesModel& scenes, PlexoraModel& plexora,
        StoreModel& store);

    /// The first start of a run is handed to whoever listens, who starts it after an introduction.
    Event<> IntroduceAlienMines;
    Event<> ExpeditionExit;
    Event<> RequestCharacterRespawn;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

    [[nodiscard]] int CurrentLevelIndex() const { return _data.levelIndex; }
    [[nodiscard]] int LastSeenLevelIndex() const { return _data.lastSeenLevelIndex; }
    [[nodiscard]] int HighestPlayedLevelIndex() const { return _data.highestPlayedLevelIndex; }
    /// The boss levels below the current one.
    [[nodiscard]] int KilledBosses() const;
    /// Null outside a run.
    [[nodiscard]] AlienMinesInventory* Inventory() const { return _inventory.Get(); }
    [[nodiscard]] const AlienMinesConfig& Config() const;

    /// The mines tab's start button.
    void StartAlienMinesExpedition(int level);
    void StartCurrentExpedition() { CreateAndStartExpedition(_data.levelIndex); }
    /// Back to the story. A run that is not cleared pays nothing.
    void ExitExpedition();
    [[nodiscard]] bool IsCurrentlyInExpeditionScene() const;

    void OnItemReceived(ItemId item, int count, const std::string& source);
    void OnEquipmentReceived(Ref<IEquipment> piece, const std::string& source);

    /// In percent.
    [[nodiscard]] float GetEnemyDifficultyIncrease(int level) const;
    [[nodiscard]] float CalculateRequiredCombatPower(int level) const;
    /// A level whose kill goals name a tanker.
    [[nodiscard]] static bool IsBossLevel(const ExpeditionSettings& settings);
    void UpdateLastSeenLevel() { _data.lastSeenLevelIndex = _data.levelIndex; }
    /// A level not yet played that the player is strong enough for.
    [[nodiscard]] bool IsCurrentExpeditionNewlyUnlocked() const;

    /// Does nothing, and never calls back, while no video is ready.
    void WatchRewardedVideoForRevive(Object* caller, std::function<void()> onWatched);
    void ReviveCharacter() { RequestCharacterRespawn.Raise(); }
    void OnCharacterDeathAnimationEnded();
    void ShowResults(ShowInHierarchyStrategy strategy, bool withAnimations, AlienMinesFailReason reason);

    /// The hint that the story is over and the mines remain.
    [[nodiscard]] bool CanShowAllTasksCompletedNotification(bool onComingSoonTrigger, bool isGameStart) const;
    void OnAllTasksCompletedNotificationShown(bool onComingSoonTrigger);
    void ResetAllTasksCompletedNotification();

    [[nodiscard]] bool WasAdditionalResourcesAdWatched() const override { return _wasCrystalsAdWatched; }
    [[nodiscard]] ItemId BonusResourceId() const override { return ItemId::Crystal; }
    [[nodiscard]] StoreProductName BonusResourceProductName() const override
    {
        return StoreProductName::DoubleCrystals;
    }
    [[nodiscard]] float BonusResourceMultiplier() const override { return _bonusResourceMultiplier; }
    [[nodiscard]] AdPlacement MoreResourcesAdPlacement() const override
    {
        return AdPlacement::rew_GetMoreCrystalsForAlienMines;
    }
    [[nodiscard]] Asset<Sprite> GetIcon() const override;
    [[nodiscard]] int GetResourceAdRewardAmount(int level) const override;
    [[nodiscard]] std::vector<Ref<IEquipment>> GetCollectedEquipments() const override;
    [[nodiscard]] ItemTally GetCollectedItems() const override;
    [[nodiscard]] bool CanShowResourcePanel() const override { return false; }
    void ShowExpeditionResultWindow(ShowInHierarchyStrategy strategy, bool withAnimations) override;

private:
    void CreateAndStartExpedition(int level);
    void OnGetMoreResourcesAdWatched(int rewardAmount) override;
    void OnExpeditionCompleted() override;
    void OnTimerEnded() override;
    void OnPurchaseCompleted(const StoreProduct& product) override;

    AlienMinesModelData _data;
    Ref<AlienMinesInventory> _inventory;
    bool _wasCrystalsAdWatched = false;
    bool _isAllTasksCompletedNotificationShown = false;
    float _bonusResourceMultiplier;
};

}
