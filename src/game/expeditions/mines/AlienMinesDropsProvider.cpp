/*
 * Pays out the enemies' crystals kill by kill. The constructor splits the level's share evenly
 * over the enemies that its kill goals name, and GetDrops counts them down so that the last one
 * gets the remainder.
 */
#include "game/expeditions/mines/AlienMinesDropsProvider.h"

#include "game/expeditions/ExpeditionSettings.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

AlienMinesDropsProvider::AlienMinesDropsProvider(
    const SettingsModel& settings, const ExpeditionSettings& level, float cpRequirement)
{
    const int crystals = settings.Remote().AlienMines().Config().GetCrystalCountFor(
        AlienMinesCrystalDistributionType::AlienDrop, cpRequirement);
    int enemies = 0;
    for (const Ref<ExpeditionGoalSettings>& goal : level.goals) {
        if (const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(goal.Get())) {
            for (const EnemyTypeCountPair& pair : kill->enemiesToKill) {
                enemies += pair.count;
            }
        }
    }
    // Without enemies to kill, the split falls back to one crystal per kill; the zero check
    // further down covers a share that is zero too.
    if (enemies == 0) {
        Log::Error("Goal for enemies can't be 0 in expedition");
        enemies = crystals;
    }
    _leftOver = crystals;
    _enemyCount = enemies;
    _crystalsPerEnemy = enemies == 0 ? 0 : crystals / enemies;
}

// Call it once per kill, since each call uses up one enemy. With 180 crystals and 7 enemies, six
// kills pay 25 and the seventh pays 30.
Gameplay::ItemDropConfig AlienMinesDropsProvider::GetDrops() const
{
    int amount = _crystalsPerEnemy;
    if (_enemyCount == 1) {
        amount = _leftOver;
        if (amount < 1) {
            Log::Error("Leftover reward is lower then 1!");
            amount = 1;
        }
    } else {
        _leftOver -= _crystalsPerEnemy;
    }
    --_enemyCount;
    return {ItemId::Crystal, amount};
}

}
