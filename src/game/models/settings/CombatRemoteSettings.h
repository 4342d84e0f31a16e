/*
 * Passes on the combat numbers of the remote configuration, keeping none of them, so two calls in
 * one calculation each look the value up again.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class CombatRemoteSettings : RemoteSettingsView {
public:
    // This is the multiplier for guns. The method of the same name in GatheringToolsRemoteSettings
    // reads a different field, so the two views can't stand in for each other.
    [[nodiscard]] float GlobalDamageMultiplier() const { return Config().gunDamageMultiplier; }
    [[nodiscard]] float BaseCharacterHealth() const { return Config().baseCharacterHealth; }
    [[nodiscard]] float CharacterHealthPercentRegenerationPerTick() const
    {
        return Config().characterHealthPercentRegenerationPerTick;
    }
    // The field behind it is a multiplier, not an amount of damage to add.
    [[nodiscard]] float BaseCharacterCritDamage() const { return Config().baseCharacterDamageCritMultiplier; }
    /// What one point of attack adds to a shot, as a fraction of the gun's damage.
    [[nodiscard]] float AtkPower() const { return Config().atkPower; }
    [[nodiscard]] float HpPower() const { return Config().hpPower; }

    [[nodiscard]] int MinutesWorthOfLoot() const { return Config().minutesWorthOfLoot; }
    [[nodiscard]] float EnemyHpFormulaCoefficient() const { return Config().enemyHpFormulaCoefficient; }
    [[nodiscard]] float EnemyDpsFormulaCoefficient() const { return Config().enemyDpsFormulaCoefficient; }
    [[nodiscard]] float AlienEggSpawnDelay() const { return Config().alienEggSpawnDelay; }
    [[nodiscard]] int AlienEggMaxBugs() const { return Config().alienEggMaxBugs; }
};

}
