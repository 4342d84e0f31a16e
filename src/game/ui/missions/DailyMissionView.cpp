/*
 * Draws one daily mission row and carries out a click on its claim button. Init binds a mission to
 * the row, picks its claim animation, draws the reward cells and notes them by item id. A click
 * starts the animation, raises its duration for listeners, then gives the view model the cells'
 * world positions as starting points for the flying rewards. Init has to run before a claim can do
 * anything, and the button is heard only while the row is enabled.
 */
#include "game/ui/missions/DailyMissionView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/missions/DailyMissionAnimations.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void DailyMissionView::DailyMissionAnimationTypePair::Describe(Fields& fields)
{
    fields.Add("animationType", animationType);
    fields.Add("animation", animation);
}

void DailyMissionView::Describe(Fields& fields)
{
    fields.Add("claimButton", _claimButton);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("progressImage", _progressImage);
    fields.Add("exclamationMark", _exclamationMark);
    fields.Add("commonItemPrototype", _commonItemPrototype);
    fields.Add("equipmentViewPrototype", _equipmentViewPrototype);
    fields.Add("rewardsHolder", _rewardsHolder);
    fields.Add("rewardsScrollRect", _rewardsScrollRect);
    fields.Optional("animations", _animations);
}

void DailyMissionView::Init(Ref<DailyMissionViewModel> viewModel, IReactivePropertyObserver& observer,
    const Handle<ScrollView>& parentScrollRect, Handle<IDynamicResourcesFlightDestination> dynamicDestination,
    Handle<IResourcesFlightDestination> tokenDestination, Handle<RectTransform> flyingItemsHolder)
{
    // viewModel is moved from here, so everything below reads _viewModel.
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    _claimAnimation = GetAnimation(_viewModel->ClaimAnimationType());
    // Puts the row at rest in case this animation was still under way from an earlier binding.
    _claimAnimation->Stop();
    _dynamicResourcesFlightDestination = std::move(dynamicDestination);
    _tokenFlightDestination = std::move(tokenDestination);
    _flyingItemsHolder = std::move(flyingItemsHolder);

    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->ProgressText(), *_progressLabel);
    bind.Tint(_viewModel->ProgressColor(), *_progressLabel);
    bind.Fill(_viewModel->ProgressBarValue(), *_progressImage);
    bind.Active(_viewModel->IsExclamationMarkVisible(), *_exclamationMark);
    bind.Active(_viewModel->IsClaimButtonVisible(), _claimButton->Host());
    DrawRewards(observer);
    _titleLabel->SetText(_viewModel->Title());
    _claimButton->SetParentScrollRect(parentScrollRect);
}

// Tries the wanted type, then None, then falls back to an empty animation on the row itself, so
// the caller always gets something to play. An entry with no animation set counts as missing: if
// the wanted type has one, the None entry is used instead. GetOrAdd reuses the empty component on
// later calls rather than piling up new ones.
DailyMissionAnimationBase& DailyMissionView::GetAnimation(DailyMissionAnimationType type)
{
    for (const DailyMissionAnimationType wanted : {type, DailyMissionAnimationType::None}) {
        const auto found = std::ranges::find(_animations, wanted, &DailyMissionAnimationTypePair::animationType);
        if (found != _animations.end() && found->animation) {
            return *found->animation;
        }
    }
    return Host().GetOrAdd<EmptyDailyMissionAnimation>();
}

void DailyMissionView::DrawRewards(IReactivePropertyObserver& observer)
{
    // The previous mission's origins must go, or a claim could send rewards from cells that no
    // longer show those items.
    _resourceFlightOriginsByItemId.clear();
    const RewardCellGroups& groups = _viewModel->RewardsViewModels();
    // Categories the new mission lacks are given an empty list, since the loop over the groups
    // below does not touch them and their old cells would stay.
    for (auto& [category, views] : _instantiatedViews) {
        const bool isShown = std::ranges::count(groups, category, &RewardCellGroups::value_type::first) > 0;
        if (!isShown) {
            views.Show(ItemCellList(), *_commonItemPrototype, *_rewardsHolder, [](auto&, const auto&) {});
        }
    }
    // Cells of one holder, in the order of their groups however the row's earlier missions made them.
    int order = 0;
    for (const auto& [category, cells] : groups) {
        const Template& prototype =
            category == ItemCategory::Equipment ? *_equipmentViewPrototype : *_commonItemPrototype;
        // The index operator makes a category's view list the first time it is seen and finds the
        // same one afterwards. order is captured by reference and runs on across groups: two cells
        // in the first group take 0 and 1, and the next group starts at 2.
        _instantiatedViews[category].Show(cells, prototype, *_rewardsHolder,
            [&](InventoryItemViewComponent& view, const Ref<IInventoryItemViewModel>& cell) {
                view.Init(cell, observer, false, _rewardsScrollRect.Get());
                view.Host().SetLocalScale(ItemScale);
                view.Host().SetSiblingIndex(order++);
                // If two cells share an item id, the later one replaces the earlier as the origin.
                _resourceFlightOriginsByItemId[cell->PreviewItemId()] = view.GetRectTransform();
            });
    }
    const int groupCount = static_cast<int>(groups.size());
    const int scrollsFrom = _viewModel->IsClaimButtonVisible().Value() ? ItemsCountToEnableScrollWithClaimButton
                                                                       : ItemsCountToEnableScrollWithoutClaimButton;
    _rewardsScrollRect->SetEnabled(groupCount >= scrollsFrom);
}

void DailyMissionView::OnEnable()
{
    _claimButton->OnClick.Subscribe(this, &DailyMissionView::HandleClaimButtonClick);
}

void DailyMissionView::OnDisable()
{
    _claimButton->OnClick.Unsubscribe(this);
    // A row may be disabled before its first Init, when no animation has been picked. Stopping
    // here keeps a row disabled halfway through its motion from coming back out of place.
    if (_claimAnimation) {
        _claimAnimation->Stop();
    }
}

void DailyMissionView::HandleClaimButtonClick()
{
    // The destinations and the holder are handed over by Init and may be empty; without them
    // neither the animation nor the claim is started. _claimAnimation is set by the same Init as
    // _viewModel, so it has no check of its own.
    if (!_viewModel || !_flyingItemsHolder || !_dynamicResourcesFlightDestination || !_tokenFlightDestination) {
        return;
    }
    _claimAnimation->Play();
    // Raised before the claim itself, so listeners know how long the row will move by the time the
    // view model acts. With the empty animation the value is 0.
    ClaimAnimationStarted.Raise(_claimAnimation->Duration());
    // World positions are taken now, as plain values, so the flight does not depend on the cells
    // staying where they are; empty handles are left out.
    std::map<ItemId, Vec3> origins;
    for (const auto& [id, cell] : _resourceFlightOriginsByItemId) {
        if (cell) {
            origins[id] = cell->WorldCenter();
        }
    }
    // On false the animation just started is cut short and the row goes back to rest.
    if (!_viewModel->HandleClaimButtonClick(
            *_flyingItemsHolder, origins, *_dynamicResourcesFlightDestination, *_tokenFlightDestination)) {
        _claimAnimation->Stop();
    }
}

}
