#pragma once

#include "game/items/equipment/CombatStat.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class InventoryModel;

/// Notices when a change of equipment has changed the player's combat power.
class StatsReportModel final : public ModelBase {
public:
    explicit StatsReportModel(InventoryModel& inventory);

    /// With the value before, and the value now.
    Event<CombatStat, int, int> StatChanged;

private:
    static constexpr std::array StatsToReport{CombatStat::CombatPower};

    void ReportChanges();

    InventoryModel& _inventory;
    std::map<CombatStat, int> _previousStats;
};

}
