#pragma once

#include "game/models/ModelBase.h"
#include "game/ui/hud/power/CombatStatReportPanelViewModel.h"

namespace Dustreach {
class StatsReportModel;
class UIModel;
}

namespace Dustreach {

/// Shows each change of combat power. One that comes during a report goes on in the same panel.
class CombatStatReportModel final : public ModelBase {
public:
    CombatStatReportModel(StatsReportModel& stats, UIModel& ui);

private:
    void Report(int previous, int current);

    UIModel& _ui;
    Ref<UI::CombatStatReportPanelViewModel> _report;
};

}
