#pragma once

#include "game/ui/common/ViewList.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/missions/DailyMissionsWindowViewModel.h"
#include "ui-core/windows/Window.h"

namespace Engine {
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class DailyMissionView;
class DailyMissionsProgressView;
class DynamicResourcesFlightDestinationComponent;

/// The day's missions: the time to the next day, the bar of the day's tokens with its milestones, and a row for each
/// mission. The tokens that a claim pays fly to the bar.
class DailyMissionsWindow final : public Window, public IResourcesFlightDestination {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<DailyMissionsWindowViewModel> viewModel);
    /// Where claimed things other than the day's tokens fly.
    [[nodiscard]] Handle<IDynamicResourcesFlightDestination> DynamicResourcesFlightDestination() const;
    /// The bar's token, whatever the item.
    [[nodiscard]] RectTransform* GetDestination(ItemId id) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;
    void RedrawItems();
    void InitRow(DailyMissionView& row, const Ref<DailyMissionViewModel>& viewModel);

    Handle<RectTransform> _root;
    Handle<UIButton> _backButton;
    Handle<UIButton> _backgroundBackButton;
    Handle<Text> _resetTimeLabel;
    Handle<DailyMissionsProgressView> _progressView;
    Asset<Template> _missionViewPrototype;
    Handle<SceneObject> _missionsHolder;
    Handle<ScrollView> _missionsScrollRect;
    Handle<DynamicResourcesFlightDestinationComponent> _dynamicFlightDestination;
    Handle<SceneObject> _noMissionsObj;
    Ref<DailyMissionsWindowViewModel> _viewModel;
    ViewList<DailyMissionView> _instantiatedViews;
};

}
