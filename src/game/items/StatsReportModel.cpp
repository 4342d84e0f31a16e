/*
 * Compares the reported stats with the values last recorded whenever the equipment's stats change,
 * and shows the differences. A view model for each stat carries its report from the first change
 * until it completes; then `DiscardReport` drops it.
 */
#include "game/items/StatsReportModel.h"

#include "game/items/InventoryModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/power/CombatStatReportPanel.h"

namespace Dustreach {

StatsReportModel::StatsReportModel(UIModel& ui, InventoryModel& inventory)
    : _inventory(inventory)
    , _ui(ui)
{
    EquipmentManager& equipment = inventory.GetEquipmentManager();
    // The starting values are recorded before the subscription, so they are not themselves
    // reported as a change.
    for (const CombatStat stat : StatsToReport) {
        _previousStats[stat] = equipment.GetCombatStatValue(stat);
    }
    equipment.StatsChanged.Subscribe(this, &StatsReportModel::ReportChanges);
}

void StatsReportModel::ReportChanges()
{
    for (const CombatStat stat : StatsToReport) {
        const auto recorded = _previousStats.find(stat);
        if (recorded == _previousStats.end()) {
            OrvoLogger::LogError("Missing initial {} value", stat);
        }
        // A stat without a record counts from 0, and is recorded below if its value differs from
        // that.
        const int previous = recorded != _previousStats.end() ? recorded->second : 0;
        const int current = _inventory.GetEquipmentManager().GetCombatStatValue(stat);
        if (current != previous) {
            ReportChange(stat, previous, current);
            _previousStats[stat] = current;
        }
    }
}

void StatsReportModel::ReportChange(CombatStat stat, int previous, int current)
{
    auto& report = _reportViewModels[stat];
    // A change of scene hides every panel, and its report then never completes.
    if (!report || !_ui.HasOverlayingPanel<UI::CombatStatReportPanel>()) {
        report = Make<UI::CombatStatReportPanelViewModel>(previous);
        report->Completed.Subscribe(this, [this, stat] { DiscardReport(stat); });
        _ui.ShowOverlayingPanel<UI::CombatStatReportPanel>().Init(report);
    }
    // A change from 120 to 150 makes a report that begins at 120 and is sent to 150 here. If 170
    // follows while it is shown, only this line runs again.
    report->UpdateValue(current);
}

void StatsReportModel::DiscardReport(CombatStat stat)
{
    _reportViewModels.erase(stat);
    // The panel goes only with the last report, since the others would still need it.
    if (_reportViewModels.empty()) {
        _ui.HideOverlayingPanel<UI::CombatStatReportPanel>();
    }
}

}
