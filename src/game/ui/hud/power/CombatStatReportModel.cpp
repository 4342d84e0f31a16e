/*
 * Passes stat changes to a CombatStatReportPanel, opening one if none is up and hiding it when its
 * count completes.
 */
#include "game/ui/hud/power/CombatStatReportModel.h"

#include "game/items/StatsReportModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/power/CombatStatReportPanel.h"

namespace Dustreach {

CombatStatReportModel::CombatStatReportModel(StatsReportModel& stats, UIModel& ui)
    : _ui(ui)
{
    stats.StatChanged.Subscribe(this, [this](CombatStat, int previous, int current) { Report(previous, current); });
}

void CombatStatReportModel::Report(int previous, int current)
{
    // The panel is asked for, since a change of scene may have closed it in mid-count.
    if (!_ui.HasOverlayingPanel<UI::CombatStatReportPanel>()) {
        _report = Make<UI::CombatStatReportPanelViewModel>(previous);
        _report->Completed.Subscribe(this, [this] { _ui.HideOverlayingPanel<UI::CombatStatReportPanel>(); });
        _ui.ShowOverlayingPanel<UI::CombatStatReportPanel>().Init(_report);
    }
    // Comes after Init, since the panel counts only on changes it has subscribed to. With a panel
    // already open, previous is not used: after 100 to 120, a change to 150 counts from the 120
    // held in _report.
    _report->UpdateValue(current);
}

}
