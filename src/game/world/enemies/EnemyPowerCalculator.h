#pragma once

#include "game/models/settings/CombatRemoteSettings.h"
#include "game/world/enemies/EnemiesSettings.h"

/// An enemy's strength at a difficulty increase, which is given in percent.
namespace Dustreach::Gameplay::EnemyPowerCalculator {

inline constexpr float Percent = 0.01f;

[[nodiscard]] inline float CalculateHp(const EnemySettings& enemy, float increase, const CombatRemoteSettings& remote)
{
    return enemy.baseHp * (increase * Percent + remote.EnemyHpFormulaCoefficient());
}

[[nodiscard]] inline float CalculateDps(const EnemySettings& enemy, float increase, const CombatRemoteSettings& remote)
{
    return enemy.baseDps * (increase * Percent + remote.EnemyDpsFormulaCoefficient());
}

}
