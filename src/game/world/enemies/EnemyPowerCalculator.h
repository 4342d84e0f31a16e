#pragma once

#include "game/models/settings/CombatRemoteSettings.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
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

/// The combat power that a run's enemies stand for, cut down to tens: what the character needs to be let in.
[[nodiscard]] inline float CalculateCombatPower(
    float increase, const CombatRemoteSettings& combat, const ExpeditionsRemoteSettings& expeditions)
{
    constexpr float hpWeight = 4.0f;
    constexpr float dpsWeight = 2.0f;
    constexpr float step = 10.0f;
    const float hp = (increase * Percent + combat.EnemyHpFormulaCoefficient())
        * static_cast<float>(expeditions.EnemyHpBase()) * hpWeight;
    const float dps = (increase * Percent + combat.EnemyDpsFormulaCoefficient())
        * static_cast<float>(expeditions.EnemyDpsBase()) * dpsWeight;
    const float power = hp + dps;
    return power - std::fmod(power, step);
}

}
