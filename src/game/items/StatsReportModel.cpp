#include "game/items/StatsReportModel.h"

#include "game/items/InventoryModel.h"

namespace Dustreach {

StatsReportModel::StatsReportModel(InventoryModel& inventory)
    : _inventory(inventory)
{
    EquipmentManager& equipment = inventory.GetEquipmentManager();
    for (const CombatStat stat : StatsToReport) {
        _previousStats[stat] = equipment.GetCombatStatValue(stat);
    }
    equipment.StatsChanged.Subscribe(this, &StatsReportModel::ReportChanges);
}

void StatsReportModel::ReportChanges()
{
    for (auto& [stat, previous] : _previousStats) {
        const int value = _inventory.GetEquipmentManager().GetCombatStatValue(stat);
        if (value != previous) {
            StatChanged.Raise(stat, std::exchange(previous, value), value);
        }
    }
}

}
