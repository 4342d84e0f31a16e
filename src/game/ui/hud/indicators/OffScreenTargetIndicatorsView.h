#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsViewModel.h"

namespace Dustreach::UI {

class OffScreenTargetIndicatorView;

/// Keeps a marker for each target of each group, made from one kept out of sight, and reuses those no longer needed.
class OffScreenTargetIndicatorsView final : public Component {
public:
    using Views = std::vector<Handle<OffScreenTargetIndicatorView>>;

    void Describe(Fields& fields) override;
    void Init(Ref<OffScreenTargetIndicatorsViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void Redraw(const OffScreenTargetIndicatorsViewModel::IMarkers& viewModels, Views& views);

    Handle<OffScreenTargetIndicatorView> _indicatorViewPrototype;
    Handle<SceneObject> _holder;
    Views _uniqueResourceViews;
    Views _chestViews;
    Views _enemiesViews;
    Views _destructiblesViews;
    Views _crystalsViews;
    Ref<OffScreenTargetIndicatorsViewModel> _viewModel;
};

}
