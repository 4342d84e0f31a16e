#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/hud/power/CombatStatReportPanelViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dustreach::UI {

/// Counts the combat power up or down to its new value, and fades.
class CombatStatReportPanel final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CombatStatReportPanelViewModel> viewModel);

private:
    void Count(int from, int to);

    Handle<CanvasGroup> _canvasGroup;
    Handle<SceneObject> _holder;
    Handle<Text> _valueLabel;
    Tween _sequence;
    Ref<CombatStatReportPanelViewModel> _viewModel;
};

}
