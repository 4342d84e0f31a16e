/*
 * Draws the day's bar and its milestone markers from their view models. Init binds the total and
 * the fill, and subscribes RedrawMilestones to the list of milestones. RedrawMilestones keeps a
 * pool of marker views that only grows: it initializes one view for each milestone, places it
 * along its holder and hides the rest. The markers share the bar's observer and tooltips owner, so
 * Init has to store both before a redraw can run.
 */
#include "game/ui/missions/DailyMissionsProgressView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void DailyMissionMilestoneView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("rewardImage", _rewardImage);
    fields.Add("checkmark", _checkmark);
    fields.Add("requirementLabel", _requirementLabel);
    fields.Add("detailsButton", _detailsButton);
}

void DailyMissionMilestoneView::Init(
    Ref<DailyMissionMilestoneViewModel> viewModel, IReactivePropertyObserver& observer, ITooltipsOwner* tooltipsOwner)
{
    // The parameter is moved from here, so everything below reads _viewModel. A pooled marker
    // passes through Init again at each redraw, each time with the view model now at its index.
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsCheckmarkVisible(), *_checkmark);
    _tooltipsOwner = tooltipsOwner;
    _rewardImage->SetSprite(_viewModel->RewardSprite());
    _requirementLabel->SetText(_viewModel->RequirementText());
}

void DailyMissionMilestoneView::OnEnable()
{
    _detailsButton->OnClick.Subscribe(this, [this] {
        // The subscription follows enabling, not Init, so a click may find no view model yet. The
        // owner and the bounds are read at the time of the click, which lets SetTooltipBounds come
        // after Init.
        if (_viewModel) {
            _viewModel->HandleDetailsButtonClick(
                _rewardImage->Host().Get<RectTransform>(), _tooltipsOwner, _tooltipBounds.Get());
        }
    });
}

void DailyMissionMilestoneView::OnDisable()
{
    _detailsButton->OnClick.Unsubscribe(this);
}

void DailyMissionsProgressView::Describe(Fields& fields)
{
    fields.Add("rewardResourceImage", _rewardResourceImage);
    fields.Add("totalRewardResourceLabel", _totalRewardResourceLabel);
    fields.Add("progressImage", _progressImage);
    fields.Add("topMilestonesHolder", _topMilestonesHolder);
    fields.Add("bottomMilestonesHolder", _bottomMilestonesHolder);
    fields.Add("topMilestonePrototype", _topMilestonePrototype);
    fields.Add("bottomMilestonePrototype", _bottomMilestonePrototype);
    fields.Optional("tooltipBounds", _tooltipBounds);
}

void DailyMissionsProgressView::Init(
    Ref<DailyMissionsProgressViewModel> viewModel, IReactivePropertyObserver& observer, ITooltipsOwner* tooltipsOwner)
{
    // RedrawMilestones dereferences _observer, so this has to precede the subscription below.
    _observer = &observer;
    _tooltipsOwner = tooltipsOwner;
    // The window's view model ends the bar with itself.
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->TotalRewardResource(), *_totalRewardResourceLabel);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    observer.Subscribe(_viewModel->MilestonesViewModels(), this, &DailyMissionsProgressView::RedrawMilestones);
    _rewardResourceImage->SetSprite(_viewModel->RewardResourceSprite());
}

RectTransform& DailyMissionsProgressView::RewardResourceRect() const
{
    return _rewardResourceImage->Host().Get<RectTransform>();
}

void DailyMissionsProgressView::RedrawMilestones(const MilestoneViewModels& milestones)
{
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // The side follows from the index alone: 0, 2 and 4 go on top, 1 and 3 at the bottom. A
        // pooled view is reused at the same index, so it never has to change its holder.
        const bool isTop = i % 2 == 0;
        RectTransform& holder = isTop ? *_topMilestonesHolder : *_bottomMilestonesHolder;
        // The pool is filled in order, so `i` can pass its end by no more than one place, and a
        // single new view is enough.
        if (i == _instantiatedMilestones.size()) {
            const Template& prototype = isTop ? *_topMilestonePrototype : *_bottomMilestonePrototype;
            _instantiatedMilestones.emplace_back(prototype.Instantiate<DailyMissionMilestoneView>(&holder.Host()));
        }
        DailyMissionMilestoneView& marker = *_instantiatedMilestones[i];
        marker.Init(milestones[i], *_observer, _tooltipsOwner);
        marker.SetTooltipBounds(_tooltipBounds);
        RectTransform& root = marker.Root();
        // Half of the marker's width is taken off to centre it on its point: a fraction of 0.5 on
        // a holder 400 wide puts a marker 40 wide at 200 - 20 = 180. The height set in the
        // prototype is kept.
        const float x = milestones[i]->ProgressFraction() * holder.Width() - 0.5f * root.Width();
        root.SetAnchoredPosition(Vec2(x, root.AnchoredPosition().y));
        // Needed for reused views, which an earlier, shorter list may have hidden.
        marker.Host().SetActive(true);
    }
    // Surplus views are hidden and kept for later: going from 5 milestones to 3 hides the views at
    // 3 and 4.
    for (std::size_t i = milestones.size(); i < _instantiatedMilestones.size(); ++i) {
        _instantiatedMilestones[i]->Host().SetActive(false);
    }
}

}
