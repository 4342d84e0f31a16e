#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/missions/DailyMissionsProgressViewModel.h"

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/missions/milestone: a marker on the day's bar.
class DailyMissionMilestoneView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The bar's view model owns the marker's, and ends it.
    void Init(Ref<DailyMissionMilestoneViewModel> viewModel, IReactivePropertyObserver& observer,
        ITooltipsOwner* tooltipsOwner);
    /// Where its tooltip must stay; anywhere on screen without.
    void SetTooltipBounds(Handle<RectTransform> bounds) { _tooltipBounds = std::move(bounds); }
    [[nodiscard]] RectTransform& Root() const { return *_root; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<RectTransform> _root;
    Handle<Image> _rewardImage;
    Handle<SceneObject> _checkmark;
    Handle<Text> _requirementLabel;
    Handle<UIButton> _detailsButton;
    Ref<DailyMissionMilestoneViewModel> _viewModel;
    ITooltipsOwner* _tooltipsOwner = nullptr;
    Handle<RectTransform> _tooltipBounds;
};

/// The day's bar: the tokens on it, how far it is filled, and the markers, above and below it in turn.
class DailyMissionsProgressView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<DailyMissionsProgressViewModel> viewModel, IReactivePropertyObserver& observer,
        ITooltipsOwner* tooltipsOwner);
    /// Where the day's tokens land.
    [[nodiscard]] RectTransform& RewardResourceRect() const;

private:
    void RedrawMilestones(const MilestoneViewModels& milestones);

    Handle<Image> _rewardResourceImage;
    Handle<Text> _totalRewardResourceLabel;
    Handle<Image> _progressImage;
    Handle<RectTransform> _topMilestonesHolder;
    Handle<RectTransform> _bottomMilestonesHolder;
    Asset<Template> _topMilestonePrototype;
    Asset<Template> _bottomMilestonePrototype;
    /// Where the markers' tooltips stay, clear of the rows and their claims.
    Handle<RectTransform> _tooltipBounds;

    std::vector<Handle<DailyMissionMilestoneView>> _instantiatedMilestones;
    Ref<DailyMissionsProgressViewModel> _viewModel;
    IReactivePropertyObserver* _observer = nullptr;
    ITooltipsOwner* _tooltipsOwner = nullptr;
};

}
