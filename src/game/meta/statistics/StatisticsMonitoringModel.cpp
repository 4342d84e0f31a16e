/*
 * Turns events of the gameplay models into daily counts. The constructor makes all the
 * subscriptions; each handler then fetches the current record, adds to one counter and writes it
 * back through the setter, which marks the record as changed and announces it. The handlers hold
 * the statistics storage by reference, so it must outlive the subscriptions.
 */
#include "game/meta/statistics/StatisticsMonitoringModel.h"

#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/gameplay/combat/EnemiesCombatModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/meta/statistics/DailyStatistics.h"

namespace Dustreach {

StatisticsMonitoringModel::StatisticsMonitoringModel(IStatisticsStorage& statistics,
    Gameplay::EnemiesCombatModel& enemies, Gameplay::CharacterGatheringModel& gathering, ScavengeModel& scavenge,
    ExpeditionsModel& expeditions)
{
    enemies.EnemyDied.Subscribe(this, [&statistics] {
        DailyStatistics& today = statistics.GetDailyStatistics();
        today.SetKillsCount(today.KillsCount() + 1);
    });
    gathering.ObjectDestroyed.Subscribe(this, [&statistics] {
        DailyStatistics& today = statistics.GetDailyStatistics();
        today.SetDestroyedObjectsCount(today.DestroyedObjectsCount() + 1);
    });
    // Adds the minutes of each claim, not the number of claims: 30 and then 45 take 10 to 85. The
    // loot manager is dereferenced here, so it must exist before this model is built.
    scavenge.IdleLootManager()->RewardsGiven.Subscribe(this, [&statistics](std::int64_t minutes) {
        DailyStatistics& today = statistics.GetDailyStatistics();
        today.SetCollectedIdleLootMinutes(today.CollectedIdleLootMinutes() + minutes);
    });
    scavenge.HuntLootManager()->RewardsGiven.Subscribe(this, [&statistics] {
        DailyStatistics& today = statistics.GetDailyStatistics();
        today.SetCollectedHuntLootTimes(today.CollectedHuntLootTimes() + 1);
    });
    // Every completion counts, a repeated one too; the alien mines' runs do not.
    expeditions.ExpeditionsCompleted.Subscribe(this, [&statistics] {
        DailyStatistics& today = statistics.GetDailyStatistics();
        today.SetCompletedExpeditionsCount(today.CompletedExpeditionsCount() + 1);
    });
}

}
