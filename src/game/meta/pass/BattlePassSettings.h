#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/items/rewards/LocationResourcesPool.h"
#include "game/items/rewards/RewardsSettings.h"
#include "game/models/settings/RemoteSettingsView.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach::BattlePass {

/// The numbers are in saves, and the names in remote settings.
ENGINE_ENUM(BattlePassTierType, None = -1, TierOne = 0, TierTwo = 1, TierThree = 2);

struct BattlePassStageSettings {
    std::vector<int> rewards;

    void Describe(Fields& fields);
    [[nodiscard]] const std::vector<int>& Rewards() const { return rewards; }
};

/// One column of the pass: its product, and the rewards of each of its stages.
class BattlePassTierRemoteSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] BattlePassTierType Tier() const { return _tier; }
    /// `None` for the free tier.
    [[nodiscard]] StoreProductName ProductName() const { return _productName; }
    [[nodiscard]] const std::vector<BattlePassStageSettings>& Stages() const { return _stages; }

private:
    std::string _tierText;
    std::string _productNameText;
    std::vector<BattlePassStageSettings> _stages;
    BattlePassTierType _tier = BattlePassTierType::TierOne;
    StoreProductName _productName = StoreProductName::None;
};

/// A season's shape: its length, what each stage asks for, the tiers and the rewards that they name.
class BattlePassSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] const RewardsSettings& Rewards() const { return _rewards; }
    [[nodiscard]] int DurationDays() const { return _durationDays; }
    /// Tokens for each stage on its own; a stage's threshold is the sum up to it.
    [[nodiscard]] const std::vector<int>& Requirements() const { return _requirements; }
    [[nodiscard]] const std::vector<BattlePassTierRemoteSettings>& Tiers() const { return _tiers; }
    /// Story tasks, counted from 0, after which the pass opens by itself.
    [[nodiscard]] const std::vector<int>& BattlePassAutoShowQuests() const { return _battlePassAutoShowQuests; }

    /// Null, with an error in the log, for a tier that is not listed.
    [[nodiscard]] const BattlePassTierRemoteSettings* Get(BattlePassTierType tier) const;
    /// One more than the number of stages that `value` tokens reach.
    [[nodiscard]] int GetRequirementIndex(int value) const;

private:
    RewardsSettings _rewards;
    int _durationDays = 0;
    std::vector<int> _requirements;
    std::vector<BattlePassTierRemoteSettings> _tiers;
    std::vector<int> _battlePassAutoShowQuests;
    /// The first entry of each type.
    std::map<BattlePassTierType, std::size_t> _tierIndices;
};

/// Checks settings before they are published; the game never calls it.
class BattlePassSettingsValidator {
public:
    static void Validate(const BattlePassSettings& settings);
};

class BattlePassRemoteSettings : RemoteSettingsView {
public:
    BattlePassRemoteSettings();

    /// False when neither the remote text nor the built-in one could be read: the pass is then off.
    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }
    [[nodiscard]] const BattlePassSettings& General() const { return _general; }
    [[nodiscard]] const LocationResourcesPool& ResourcesPool() const { return _resourcesPool; }
    /// An absolute task number.
    [[nodiscard]] int TaskToShowBattlePassButton() const { return Config().taskToShowBattlePassButton; }

private:
    BattlePassSettings _general;
    LocationResourcesPool _resourcesPool;
    bool _isAvailable = false;
};

struct BattlePassLocalSettings {
    std::string name;
    LazyAsset<Sprite> sprite;

    void Describe(Fields& fields);
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] Asset<Sprite> GetSprite() const { return sprite.Get(); }
};

struct BattlePassTierLocalSettings {
    BattlePassTierType tier = BattlePassTierType::TierOne;
    std::string name;

    void Describe(Fields& fields);
    [[nodiscard]] BattlePassTierType Tier() const { return tier; }
    [[nodiscard]] const std::string& Name() const { return name; }
};

/// What the artists own: the seasons' titles and pictures, which come round in turn, and the tiers' titles.
class BattlePassesLocalSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] const std::vector<BattlePassLocalSettings>& Passes() const { return _passes; }
    [[nodiscard]] const std::vector<BattlePassTierLocalSettings>& Tiers() const { return _tiers; }
    /// Null, with an error in the log, for a tier that has no entry.
    [[nodiscard]] const BattlePassTierLocalSettings* GetTierSettings(BattlePassTierType tier) const;

private:
    std::vector<BattlePassLocalSettings> _passes;
    std::vector<BattlePassTierLocalSettings> _tiers;
    std::map<BattlePassTierType, std::size_t> _tierIndices;
};

}
