/*
 * Fills a milestone's tooltip with a line per reward, showing a name and an item cell. Init takes
 * the rewards from the view model, has the view list supply the lines, binds and orders them, and
 * then rebuilds the layout. The tooltip passes itself as the observer for the cells' bindings.
 */
#include "game/ui/missions/DailyMissionMilestoneTooltip.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/ui/common/cells/InventoryItemView.h"

namespace Dustreach::UI {

void DailyMissionMilestoneRewardView::Describe(Fields& fields)
{
    fields.Add("rewardNameLabel", _rewardNameLabel);
    fields.Add("commonItemView", _commonItemView);
    fields.Add("equipmentView", _equipmentView);
    fields.Add("delimiter", _delimiter);
}

void DailyMissionMilestoneRewardView::Init(
    const Ref<DailyMissionMilestoneRewardViewModel>& viewModel, IReactivePropertyObserver& observer)
{
    _delimiter->SetActive(viewModel->ShowDelimiter());
    _rewardNameLabel->SetText(viewModel->RewardName());
    // Both cells are hidden first, because a line filled before may still show the other kind; the
    // chosen one is switched on once it is filled.
    _commonItemView->Host().SetActive(false);
    _equipmentView->Host().SetActive(false);
    // The cast gives both branches of the conditional the same base type.
    InventoryItemViewComponent& cell = viewModel->GetItemCategory() == ItemCategory::Equipment
        ? static_cast<InventoryItemViewComponent&>(*_equipmentView)
        : *_commonItemView;
    cell.Init(viewModel->ItemViewModel(), observer, false);
    cell.Host().SetActive(true);
}

void DailyMissionMilestoneTooltip::Describe(Fields& fields)
{
    Tooltip::Describe(fields);
    fields.Add("rewardViewPrototype", _rewardViewPrototype);
    fields.Add("rewardViewsHolder", _rewardViewsHolder);
}

void DailyMissionMilestoneTooltip::Init(Ref<DailyMissionMilestoneTooltipViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The holder's first children are the tooltip's own.
    int index = SiblingIndexOffset;
    // index is captured by reference and goes up with every line: with the offset of 2, three
    // rewards take places 2, 3 and 4.
    _instantiatedViews.Show(_viewModel->Rewards(), *_rewardViewPrototype, *_rewardViewsHolder,
        [this, &index](DailyMissionMilestoneRewardView& view, const Ref<DailyMissionMilestoneRewardViewModel>& reward) {
            view.Init(reward, *this);
            view.Host().SetSiblingIndex(index++);
        });
    // Comes last, so that the layout is worked out from the lines just filled.
    Body().RebuildLayout();
}

}
