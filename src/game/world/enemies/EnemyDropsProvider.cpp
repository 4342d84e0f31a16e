/*
 * Settles a kill's loot by elimination: a bug yields nothing, then the run's own drops win if
 * there are any, and coins are the fallback. The coin amount is worked out on each call from the
 * current settings and statistics.
 */
#include "game/world/enemies/EnemyDropsProvider.h"

#include "game/gameplay/IExpeditionRuns.h"
#include "game/items/CoefCalculator.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/CoefficientRemoteSettings.h"
#include "game/models/settings/CombatRemoteSettings.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

ItemDropConfig DefaultEnemyDropsProvider::GetDrops() const
{
    const RemoteSettingsProvider& remote = _settingsModel.Remote();
    return {ItemId::Coins,
        CoefCalculator::CalculateCoinsPerMinute(_statisticsStorage.CompletedExpeditionsTotalCount(),
            remote.Combat().MinutesWorthOfLoot(), remote.CoefficientRemote().GetCoefficients())};
}

std::optional<ItemDropConfig> EnemyDropsHandler::GetDrops(const Enemy& enemy) const
{
    // An egg hatches bugs for ever.
    if (enemy.Type() == EnemyType::Bug) {
        return std::nullopt;
    }
    // An empty answer here means that the run names no loot, not that the enemy drops nothing.
    if (auto drops = _expeditions.EnemyDrops()) {
        return drops;
    }
    return _defaultDropsProvider.GetDrops();
}

}
