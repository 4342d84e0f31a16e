/*
 * Shows the battle pass window: header labels, a head for each tier and a generated list of stage
 * rows. Init binds the header and tiers to the view model, then builds the list, whose cells call
 * back into RedrawRow to be bound to the row at their index. The window itself is the observer
 * handed to all of these views. Once showing is complete, the list jumps to its starting position
 * and elastic scrolling is turned on.
 */
#include "game/ui/pass/BattlePassWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VirtualList.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/pass/BattlePassRowView.h"
#include "game/ui/pass/BattlePassTierView.h"
#include "ui-core/animations/ShakingButtonAnimation.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void BattlePassWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("backgroundBackButton", _backgroundBackButton);
    fields.Add("claimAllButton", _claimAllButton);
    fields.Add("resetTimeLabel", _resetTimeLabel);
    fields.Add("tokensLabel", _tokensLabel);
    fields.Add("scrollView", _scrollView);
    fields.Add("rowView", _rowView);
    fields.Add("list", _list);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("mainIllustration", _mainIllustration);
    fields.Add("flightDestination", _flightDestination);
    fields.Add("tierViews", _tierViews);
    fields.Add("shakingButtonAnimations", _shakingButtonAnimations);
}

void BattlePassWindow::Init(Ref<BattlePassWindowViewModel> viewModel)
{
    // Comes first, since everything below, RedrawRow included, reads _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->MainIllustrationSprite(), this,
        [this](const Asset<Sprite>& sprite) { _mainIllustration->SetSprite(sprite); });
    const PartBinder bind(*this, *this);
    bind.Label(_viewModel->BattlePassTitle(), *_titleLabel);
    bind.Label(_viewModel->ResetTime(), *_resetTimeLabel);
    bind.Label(_viewModel->Tokens(), *_tokensLabel);
    for (const Handle<BattlePassTierView>& view : _tierViews) {
        // Heads are matched by the tier set on each view, not by their order. A tier without a
        // view model has its head switched off and is not bound.
        const Ref<BattlePassTierViewModel> tier = _viewModel->GetTierViewModel(view->Tier());
        view->Host().SetActive(static_cast<bool>(tier));
        if (tier) {
            view->Init(tier, *this);
        }
    }
    // Clamped until the window has shown, so that the first jump lands where it is aimed.
    _scrollView->SetElastic(false);
    // Emptied first, so that a second Init does not build on the cells of the one before.
    _list->Clear();
    // The row count is taken once, here, and RedrawRow indexes the rows without a check, so the
    // view model must not end up with fewer rows while the list is in use.
    _list->Generate(_rowView->Prototype(), static_cast<int>(_viewModel->RowsViewModels().size()),
        [this](int index, SceneObject& cell) { RedrawRow(index, cell); });
}

void BattlePassWindow::RedrawRow(int index, SceneObject& cell)
{
    // The shakes are passed to every row in the same order, which has to match the order of the
    // row's cells.
    cell.Get<BattlePassWindowRowView>().Init(
        _viewModel->RowsViewModels()[static_cast<std::size_t>(index)], *this, _scrollView, _shakingButtonAnimations);
}

Handle<IDynamicResourcesFlightDestination> BattlePassWindow::DynamicResourcesFlightDestination() const
{
    return _flightDestination;
}

void BattlePassWindow::OnEnable()
{
    UIEntity::OnEnable();
    // The back button and the background share one handler, so both close the window in the same
    // way.
    const auto close = [this] {
        if (_viewModel) {
            _viewModel->HandleCloseButtonClick();
        }
    };
    _backButton->OnClick.Subscribe(this, close);
    _backgroundBackButton->OnClick.Subscribe(this, close);
    _claimAllButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleClaimAllButtonClick();
        }
    });
}

void BattlePassWindow::OnDisable()
{
    // Undoes the subscriptions of OnEnable one for one, so that enabling the window again does not
    // leave a click handled twice.
    _backButton->OnClick.Unsubscribe(this);
    _backgroundBackButton->OnClick.Unsubscribe(this);
    _claimAllButton->OnClick.Unsubscribe(this);
    UIEntity::OnDisable();
}

void BattlePassWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    if (_viewModel) {
        _list->JumpTo(_viewModel->InitialScrollPosition());
    }
    // Waits a frame after the jump, so the list is still clamped while the jump takes effect.
    CallNextFrame(this, [this] { _scrollView->SetElastic(true); });
}

}
