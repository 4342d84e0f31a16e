/*
 * Draws one row of the pass's list and its cells, one for each tier. The row view binds its own
 * progress images and number, then asks its view model for each column's item and passes that to
 * the cell view. A cell follows its item's state and previews through the same observer, and sends
 * clicks back to the item. Both are bound again as the list reuses them, so whatever one binding
 * sets, the next must set too.
 */
#include "game/ui/pass/BattlePassRowView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "ui-core/animations/ShakingButtonAnimation.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void BattlePassRowItemView::Describe(Fields& fields)
{
    fields.Add("exclamationSign", _exclamationSign);
    fields.Add("lockedState", _lockedState);
    fields.Add("claimedState", _claimedState);
    fields.Add("itemViews", _itemViews);
    fields.Add("claimButton", _claimButton);
    fields.Optional("hintButton", _hintButton);
}

void BattlePassRowItemView::Init(Ref<BattlePassRowItemViewModel> viewModel, IReactivePropertyObserver& observer,
    const Handle<ScrollView>& scrollView, Handle<ShakingButtonAnimation> buyButtonShake)
{
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    _buyButtonShake = std::move(buyButtonShake);
    // Kept before the previews are observed, because ShowPreviews hands it to every cell it fills.
    _scrollView = scrollView;
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsExclamationSignVisible(), *_exclamationSign);
    bind.Active(_viewModel->IsLockedStateVisible(), *_lockedState);
    bind.Active(_viewModel->IsClaimedStateVisible(), *_claimedState);
    observer.Subscribe(
        _viewModel->IsClaimButtonEnabled(), this, [this](bool isEnabled) { _claimButton->SetEnabled(isEnabled); });
    // The lambda holds the observer by reference, so the observer must outlive this subscription.
    observer.Subscribe(_viewModel->ItemPreviewViewModels(), this,
        [this, &observer](const ItemCellList& previews) { ShowPreviews(previews, observer); });
    _claimButton->SetParentScrollRect(scrollView);
    if (_hintButton) {
        _hintButton->SetParentScrollRect(scrollView);
    }
}

void BattlePassRowItemView::ShowPreviews(const ItemCellList& previews, IReactivePropertyObserver& observer)
{
    // The views are a fixed set: with three views and four previews, the error is logged and the
    // first three are shown. With one preview, the other two views are switched off.
    if (previews.size() > _itemViews.size()) {
        OrvoLogger::LogError("For battle pass row, item view models count is more then available views count.");
    }
    for (std::size_t j = 0; j < _itemViews.size(); ++j) {
        InventoryItemView& cell = *_itemViews[j];
        cell.Host().SetActive(j < previews.size());
        if (j < previews.size()) {
            cell.Init(previews[j], observer, false, _scrollView.Get());
        }
    }
}

void BattlePassRowItemView::OnEnable()
{
    _claimButton->OnClick.Subscribe(this, [this] {
        // The button can be enabled before Init has given the cell a view model, hence the check
        // on each click.
        if (_viewModel) {
            _viewModel->HandleClaimButtonClick();
        }
    });
    if (_hintButton) {
        _hintButton->OnClick.Subscribe(this, &BattlePassRowItemView::HandleHintButtonClick);
    }
}

void BattlePassRowItemView::OnDisable()
{
    _claimButton->OnClick.Unsubscribe(this);
    if (_hintButton) {
        _hintButton->OnClick.Unsubscribe(this);
    }
}

void BattlePassRowItemView::HandleHintButtonClick()
{
    if (!_viewModel) {
        return;
    }
    _viewModel->HandleHintButtonClick();
    if (_buyButtonShake) {
        _buyButtonShake->StartAnimation();
    }
}

void BattlePassWindowRowView::PassItemTypePair::Describe(Fields& fields)
{
    fields.Add("passTier", passTier);
    fields.Add("itemView", itemView);
}

void BattlePassWindowRowView::Describe(Fields& fields)
{
    fields.Add("cells", _cells);
    fields.Add("topProgressImage", _topProgressImage);
    fields.Add("bottomProgressImage", _bottomProgressImage);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("reachedState", _reachedState);
    fields.Add("notReachedState", _notReachedState);
}

void BattlePassWindowRowView::Init(Ref<BattlePassWindowRowViewModel> viewModel, IReactivePropertyObserver& observer,
    const Handle<ScrollView>& scrollView, const std::vector<Handle<ShakingButtonAnimation>>& buyButtonShakes)
{
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Fill(_viewModel->BottomProgress(), *_bottomProgressImage);
    observer.Subscribe(_viewModel->TopProgress(), this, [this](float progress) {
        _topProgressImage->SetFillAmount(progress);
        // Progress is not clamped, so 1.3 counts as reached just as 1.0 does, while 0.99 does not.
        // Exactly one of the two states is active.
        _reachedState->SetActive(progress >= 1.0f);
        _notReachedState->SetActive(progress < 1.0f);
    });
    // The number is fixed for a row's life, so it is set once per binding rather than observed.
    _progressLabel->SetText(_viewModel->ProgressNumber());
    for (std::size_t p = 0; p < _cells.size(); ++p) {
        const PassItemTypePair& cell = _cells[p];
        const Ref<BattlePassRowItemViewModel> item = _viewModel->GetRowItemViewModel(cell.passTier);
        // A tier that the season lacks leaves its column empty.
        cell.itemView->Host().SetActive(static_cast<bool>(item));
        if (item) {
            // Shakes are matched to cells by position, not by tier, so both lists must keep the
            // same order. With two shakes, the third cell gets null and its hint click shakes
            // nothing.
            cell.itemView->Init(item, observer, scrollView, p < buyButtonShakes.size() ? buyButtonShakes[p] : nullptr);
        }
    }
}

}
