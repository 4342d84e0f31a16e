#pragma once

#include "game/items/equipment/CombatStat.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class InventoryModel;
class UIModel;

namespace UI {
class CombatStatReportPanelViewModel;
}

/// Shows each change of the player's combat power in a report that counts to the new value. A change that comes while
/// its report is on screen goes on in the same report.
class StatsReportModel final : public ModelBase {
public:
    StatsReportModel(UIModel& ui, InventoryModel& inventory);

private:
    static constexpr std::array StatsToReport{CombatStat::CombatPower};

    void ReportChanges();
    void ReportChange(CombatStat stat, int previous, int current);
    void DiscardReport(CombatStat stat);

    InventoryModel& _inventory;
    UIModel& _ui;
    std::map<CombatStat, int> _previousStats;
    std::map<CombatStat, Ref<UI::CombatStatReportPanelViewModel>> _reportViewModels;
};

}
