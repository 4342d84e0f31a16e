/*
 * Ties the six daily counters to their names in the saved JSON, so renaming a key here would lose
 * the count stored under the old name.
 */
#include "game/meta/statistics/DailyStatistics.h"

namespace Dustreach {

void DailyStatistics::Describe(Fields& fields)
{
    fields.Optional("_loginsCount", _loginsCount);
    fields.Optional("_killsCount", _killsCount);
    fields.Optional("_destroyedObjectsCount", _destroyedObjectsCount);
    fields.Optional("_collectedIdleLootMinutes", _collectedIdleLootMinutes);
    fields.Optional("_collectedHuntLootTimes", _collectedHuntLootTimes);
    fields.Optional("_completedExpeditionsCount", _completedExpeditionsCount);
}

}
