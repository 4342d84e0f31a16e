#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// Whose share of a level's crystals: the core crystals, the small ones, or the enemies'.
ENGINE_ENUM(AlienMinesCrystalDistributionType, CoreCrystal = 0, SmallCrystal = 1, AlienDrop = 2);
/// Why the results of a run are shown.
ENGINE_ENUM(AlienMinesFailReason, None = 0, CharacterDeath = 1);

/// The balance of the mines, read from the remote `alienMinesConfig`. A key that is missing keeps its value here.
struct AlienMinesConfig {
    int firstLevelIncrease = 320;
    int difficultyIncreasePerLevel = 100;
    float firstCompletionCoef1 = 2.0f;
    float firstCompletionCoef2 = 5.0f;
    /// What the double-crystals product announces.
    float rewardMultiplier = 2.0f;
    int minimalReward = 500;
    /// The share of a level's crystals for each distribution type, by its number.
    std::vector<float> crystalDistribution = {0.6f, 0.2f, 0.2f};
    /// The poison and drafts of an opened chest: from the first value to the second, both included.
    std::vector<int> poisonDrops = {2, 3};
    std::vector<int> draftDrops = {1, 2};
    int maxLevels = 100;
    int levelsPerGroup = 12;
    /// Crystals an hour that the scavengers bring once the first boss is down, and what each later boss adds.
    int idleStartingCrystals = 50;
    int idleCrystalIncrease = 25;

    void Describe(Fields& fields);

    /// All that a level pays, at the combat power that it requires.
    [[nodiscard]] int GetTotalCrystalsInLevel(float cpRequirement) const;
    /// The core crystals take whatever the other shares leave.
    [[nodiscard]] int GetCrystalCountFor(AlienMinesCrystalDistributionType type, float cpRequirement) const;
    [[nodiscard]] int CalculateCrystalGain(int killedBosses) const;
};

}
