#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/items/rewards/RewardsFactory.h"
#include "game/meta/pass/BattlePassSettings.h"

namespace Dustreach {
class SettingsModel;
class StoreModel;
}

namespace Dustreach::BattlePass {

/// One step of one tier: its rewards, drawn when it is made and again on request, and whether they were taken.
class BattlePassTierStage final : public Object {
public:
    BattlePassTierStage(BattlePassTierType tier, std::vector<int> rewardIds, const RewardsFactory& factory, int index,
        int tokensRequirement, bool isClaimed);

    [[nodiscard]] const RewardList& Rewards() const { return _rewards; }
    [[nodiscard]] int TokensRequirement() const { return _tokensRequirement; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool IsClaimed() const { return _isClaimed; }
    [[nodiscard]] BattlePassTierType TierType() const { return _tierType; }

    /// Draws random picks again, for the current scene.
    void UpdateRewards();
    void Claim() { _isClaimed = true; }

private:
    std::vector<int> _rewardIds;
    const RewardsFactory& _factory;
    RewardList _rewards;
    int _index;
    int _tokensRequirement;
    bool _isClaimed;
    BattlePassTierType _tierType;
};

class BattlePassTier final : public Object {
public:
    BattlePassTier(BattlePassTierType type, std::vector<Ref<BattlePassTierStage>> stages, bool isPurchased,
        std::string name, std::string price, StoreProductName product);

    [[nodiscard]] BattlePassTierType Type() const { return _type; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Price() const { return _price; }
    [[nodiscard]] bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool isPurchased) { _isPurchased = isPurchased; }
    [[nodiscard]] const std::vector<Ref<BattlePassTierStage>>& Stages() const { return _stages; }
    /// None, with an error in the log, past the last stage.
    [[nodiscard]] Ref<BattlePassTierStage> GetStage(int index) const;
    [[nodiscard]] StoreProductName GetStoreProductName() const { return _product; }
    void UpdateRewards();

private:
    std::vector<Ref<BattlePassTierStage>> _stages;
    BattlePassTierType _type;
    bool _isPurchased;
    std::string _name;
    std::string _price;
    StoreProductName _product;
};

/// Tiers are saved by number.
struct BattlePassTierItemsPair {
    int tier = static_cast<int>(BattlePassTierType::None);
    std::vector<int> items;

    void Describe(Fields& fields);
};

/// A season as it is saved. Whether a tier is bought is kept by the store: `_purchasedTiers` is written, never read.
struct BattlePassSerializable {
    int number = 0;
    std::int64_t resetTime = 0;
    std::vector<int> purchasedTiers;
    std::vector<BattlePassTierItemsPair> claimedItems;

    void Describe(Fields& fields);
};

/// One season: its tiers in the order of the remote settings.
class BattlePass final : public Object {
public:
    BattlePass(const BattlePassSettings& remote, const BattlePassesLocalSettings& local, int number, DateTime resetTime,
        std::vector<Ref<BattlePassTier>> tiers);

    [[nodiscard]] int Number() const { return _number; }
    [[nodiscard]] int StagesCount() const { return static_cast<int>(_remote.Requirements().size()); }
    /// The seasons' titles and pictures come round in turn.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] Asset<Sprite> Illustration() const;
    [[nodiscard]] DateTime ResetTime() const { return _resetTime; }
    [[nodiscard]] const std::vector<Ref<BattlePassTier>>& Tiers() const { return _tiers; }
    /// None for a tier that this season lacks.
    [[nodiscard]] Ref<BattlePassTier> GetTier(BattlePassTierType type) const;
    [[nodiscard]] bool IsClaimed(BattlePassTierType tier, int stageIndex) const;
    void UpdateRewards();
    [[nodiscard]] std::string Serialize() const;

private:
    [[nodiscard]] const BattlePassLocalSettings* Pass() const;

    const BattlePassSettings& _remote;
    const BattlePassesLocalSettings& _local;
    int _number;
    DateTime _resetTime;
    std::vector<Ref<BattlePassTier>> _tiers;
};

class BattlePassFactory {
public:
    BattlePassFactory(const SettingsModel& settings, const StoreModel& store, const RewardsFactory& rewards);

    /// Nothing claimed; only the tiers without a product, or whose product the store holds, are bought.
    [[nodiscard]] Ref<BattlePass> CreateBattlePass(int number, DateTime resetTime) const;
    [[nodiscard]] Ref<BattlePass> CreateBattlePass(const BattlePassSerializable& saved) const;

private:
    [[nodiscard]] Ref<BattlePass> Create(int number, DateTime resetTime, const BattlePassSerializable* saved) const;
    [[nodiscard]] std::vector<Ref<BattlePassTierStage>> CreateStages(
        const BattlePassTierRemoteSettings& tier, const std::vector<int>& claimed) const;

    const SettingsModel& _settings;
    const StoreModel& _store;
    const RewardsFactory& _rewards;
};

}
