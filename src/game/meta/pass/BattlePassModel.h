#pragma once

#include "game/meta/pass/BattlePass.h"
#include "game/models/ModelBase.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IStatisticsStorage;
class ScenesModel;
class StoreModel;
class TimeModel;
class UIModel;
struct StoreProduct;
}

namespace Dustreach::BattlePass {

class BattlePassModelData final : public ModelDataBase {
public:
    explicit BattlePassModelData(const BattlePassFactory& factory);

    /// None until the data has loaded, or while the saved season could not be read.
    Ref<BattlePass> current;

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    const BattlePassFactory& _factory;
};

/// The season that runs now: progress is the player's tokens, and a purchased tier's reached stages can be claimed.
/// When the season ends the tokens go, the paid tiers are to be bought again, and the next season starts.
class BattlePassModel final : public ModelBase {
public:
    static constexpr ItemId TokenId = ItemId::BattlePassToken;

    /// Makes no season yet: that waits for the saved data.
    BattlePassModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory, ScenesModel& scenes,
        TimeModel& time, StoreModel& store, FlyingResourcesFacadeModel& flyingResources,
        IStatisticsStorage& statistics);

    /// A new season has begun, or the saved one was read again: holders of the old one's objects take the new ones.
    Event<> Reset;
    Event<int> ProgressChanged;
    Event<const BattlePassTierStage&> StageClaimed;
    Event<const BattlePassTier&> TierPurchased;

    /// Throws before the data has loaded, and while the pass is off.
    [[nodiscard]] const BattlePass& CurrentBattlePass() const { return *_data.current; }
    [[nodiscard]] bool HasBattlePass() const { return static_cast<bool>(_data.current); }
    [[nodiscard]] int Progress() const;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    [[nodiscard]] const BattlePassSettings& Settings() const;

    /// Neither the tokens nor the purchase are checked: the window offers only what can be claimed.
    void Claim(const BattlePassTierStage& stage);
    /// Claims every reached stage of every purchased tier; false when there was none.
    bool TryClaimAll();
    /// The callback hears whether the tier was bought. One purchase at a time.
    void BuyTier(BattlePassTierType tier, std::function<void(bool)> callback);
    /// The lowest reached and unclaimed stage of a purchased tier, or -1.
    [[nodiscard]] int GetLowestUnclaimedStageIndex() const;
    /// Draws the random rewards of every stage again, for the current scene.
    void UpdateRewards();
    void Dispose() override;

private:
    void OnDataLoaded() override;
    void TryResetBattlePass();
    void OnItemChanged(ItemId id);
    void OnPurchaseCompleted(const StoreProduct& product);
    void TierPurchaseCallback(bool wasPurchased);
    void Grant(BattlePassTierStage& stage);
    void SaveClaims();
    void ShowRewardsWindow();

    UIModel& _ui;
    SettingsModel& _settings;
    InventoryModel& _inventory;
    TimeModel& _time;
    StoreModel& _store;
    FlyingResourcesFacadeModel& _flyingResources;
    std::unique_ptr<RewardsFactory> _rewardsFactory;
    std::unique_ptr<BattlePassFactory> _factory;
    BattlePassModelData _data;
    BattlePassTierType _tierInPurchase = BattlePassTierType::None;
    std::function<void(bool)> _purchaseCallback;
    RewardList _grantedRewards;
    bool _hasLoaded = false;
};

}
