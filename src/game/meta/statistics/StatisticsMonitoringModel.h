#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach::Gameplay {
class CharacterGatheringModel;
class EnemiesCombatModel;
}

namespace Dustreach {

class ExpeditionsModel;
class IStatisticsStorage;
class ScavengeModel;

/// Counts what the player does in a scene into the day's statistics.
class StatisticsMonitoringModel final : public ModelBase {
public:
    StatisticsMonitoringModel(IStatisticsStorage& statistics, Gameplay::EnemiesCombatModel& enemies,
        Gameplay::CharacterGatheringModel& gathering, ScavengeModel& scavenge, ExpeditionsModel& expeditions);

    void Dispose() override { EndSubscriptions(); }
};

}
