#include "game/world/enemies/EnemyDropsProvider.h"

#include "game/items/CoefCalculator.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/CoefficientRemoteSettings.h"
#include "game/models/settings/CombatRemoteSettings.h"

namespace Dustreach::Gameplay {

ItemDropConfig DefaultEnemyDropsProvider::GetDrops() const
{
    const RemoteSettingsProvider& remote = _settingsModel.Remote();
    return {ItemId::Coins,
        CoefCalculator::CalculateCoinsPerMinute(_statisticsStorage.CompletedExpeditionsTotalCount(),
            remote.Combat().MinutesWorthOfLoot(), remote.CoefficientRemote().GetCoefficients())};
}

}
