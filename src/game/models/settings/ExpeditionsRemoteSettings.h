#pragma once

#include "game/flow/Scene.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// From which absolute task each location's expeditions can be played.
class ExpeditionsUnlockSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// 0 for a location that is not listed.
    [[nodiscard]] int GetAbsoluteTaskNumber(Scene scene) const;
    /// That of the first entry; 0 without entries.
    [[nodiscard]] int FirstUnlockTaskNumber() const;

private:
    struct ForScene {
        std::string scene;
        int absoluteTaskNumber = 0;

        void Describe(Fields& fields);
    };

    std::vector<ForScene> _tasksToUnlockExpeditions;
    std::map<Scene, int> _tasksToUnlockExpeditionsDict;
};

class ExpeditionsRemoteSettings : RemoteSettingsView {
public:
    ExpeditionsRemoteSettings();

    [[nodiscard]] const ExpeditionsUnlockSettings& UnlockSettings() const { return _unlockSettings; }
    [[nodiscard]] int ChestDraftsDropMinValue() const { return Config().expeditionChestDraftsDropMinValue; }
    [[nodiscard]] int ChestDraftsDropMaxValue() const { return Config().expeditionChestDraftsDropMaxValue; }
    [[nodiscard]] float ChestEquipmentDropChance() const { return Config().expeditionChestEquipmentDropChance; }
    /// The bases of the power that the enemies of a run stand for.
    [[nodiscard]] int EnemyHpBase() const { return Config().enemyHpBaseForCp; }
    [[nodiscard]] int EnemyDpsBase() const { return Config().enemyDpsBaseForCp; }
    [[nodiscard]] float CoinsInAppRewardMultiplier() const { return Config().expeditionCoinsInAppMultiplier; }
    /// How many kills' worth of coins the more-coins video pays.
    [[nodiscard]] int CoinsAdRewardEnemiesEquivalent() const
    {
        return Config().expeditionAdCoinsBonusEnemiesEquivalent;
    }

private:
    ExpeditionsUnlockSettings _unlockSettings;
};

}
