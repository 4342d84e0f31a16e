/*
 * Turns the combat power that a level requires into crystal amounts, and the number of killed
 * bosses into a crystal gain. GetTotalCrystalsInLevel gives the whole, from which
 * GetCrystalCountFor cuts the shares.
 */
#include "game/expeditions/mines/AlienMinesConfig.h"

namespace Dustreach {

void AlienMinesConfig::Describe(Fields& fields)
{
    fields.Optional("firstLevelIncrease", firstLevelIncrease);
    fields.Optional("difficultyIncreasePerLevel", difficultyIncreasePerLevel);
    fields.Optional("firstCompletionCoef1", firstCompletionCoef1);
    fields.Optional("firstCompletionCoef2", firstCompletionCoef2);
    fields.Optional("rewardMultiplier", rewardMultiplier);
    fields.Optional("minimalReward", minimalReward);
    fields.Optional("crystalDistribution", crystalDistribution);
    fields.Optional("poisonDrops", poisonDrops);
    fields.Optional("draftDrops", draftDrops);
    fields.Optional("maxLevels", maxLevels);
    fields.Optional("levelsPerGroup", levelsPerGroup);
    fields.Optional("idleStartingCrystals", idleStartingCrystals);
    fields.Optional("idleCrystalIncrease", idleCrystalIncrease);
}

// With the defaults, power 1003 gives 1003 / 5 * 2 + 500 = 901.2, rounded up to 902.
int AlienMinesConfig::GetTotalCrystalsInLevel(float cpRequirement) const
{
    const float total = cpRequirement / firstCompletionCoef2 * firstCompletionCoef1 + static_cast<float>(minimalReward);
    return CeilToInt(total);
}

// Small crystals and enemies get their shares rounded down and the core takes the rest, so
// rounding loses nothing: of 902, 180 + 180 leave 542 for the core, where its own 0.6 would give
// 541.
int AlienMinesConfig::GetCrystalCountFor(AlienMinesCrystalDistributionType type, float cpRequirement) const
{
    const auto shareCount = [&](AlienMinesCrystalDistributionType of) {
        const auto index = static_cast<std::size_t>(of);
        // The configured list may be shorter than the enum; a missing share counts as zero.
        if (index >= crystalDistribution.size()) {
            return 0;
        }
        return FloorToInt(crystalDistribution[index] * static_cast<float>(GetTotalCrystalsInLevel(cpRequirement)));
    };
    if (static_cast<std::size_t>(type) >= crystalDistribution.size()) {
        return 0;
    }
    if (type != AlienMinesCrystalDistributionType::CoreCrystal) {
        return shareCount(type);
    }
    int rest = GetTotalCrystalsInLevel(cpRequirement);
    for (const auto other : EnumValues<AlienMinesCrystalDistributionType>()) {
        if (other != AlienMinesCrystalDistributionType::CoreCrystal) {
            rest -= shareCount(other);
        }
    }
    return rest;
}

// Three bosses give 50 + 25 * 2 = 100 by default.
int AlienMinesConfig::CalculateCrystalGain(int killedBosses) const
{
    return idleStartingCrystals + idleCrystalIncrease * (killedBosses - 1);
}

}
