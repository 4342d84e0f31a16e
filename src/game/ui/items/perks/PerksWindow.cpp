/*
 * Shows the perk tree as a scrolling list of rows with a popup for the tapped perk. Init binds the
 * view model, builds one cell per level and shows or hides the popup as PerkInfoViewModel changes.
 * The popup also hides when it asks to close or when its icon goes out of sight; this only
 * deactivates it, and its view model stays until another perk is tapped or the window's view model
 * is disposed.
 */
#include "game/ui/items/perks/PerksWindow.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VirtualList.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void PerksWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("resourcesPanelView", _resourcesPanelView);
    fields.Add("scrollRect", _scrollRect);
    fields.Add("perkInfoView", _perkInfoView);
    fields.Add("perksRowView", _perksRowView);
    fields.Add("list", _list);
}

void PerksWindow::Init(Ref<PerksWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->PerkInfoViewModel(), this, [this](const Ref<PerkInfoViewModel>& info) {
        _perkInfoView->Host().SetActive(static_cast<bool>(info));
        if (info) {
            _perkInfoView->Init(info, *this, _scrollRect);
        }
    });
    _resourcesPanelView->Init(_viewModel->ResourcePanelViewModel(), *this);
    _list->Clear();
    _list->Generate(_perksRowView->Prototype(), static_cast<int>(_viewModel->RowsViewModels().size()),
        [this](int index, SceneObject& cell) { RedrawRow(index, cell); });
}

void PerksWindow::RedrawRow(int index, SceneObject& cell)
{
    const auto& rows = _viewModel->RowsViewModels();
    // With 10 rows, cell 0 shows level 9 and cell 9 shows level 0. The index must be below the row
    // count, or the unsigned subtraction wraps round.
    cell.Get<PerksRowView>().Init(rows[rows.size() - 1 - static_cast<std::size_t>(index)], _scrollRect, *this);
}

void PerksWindow::OnEnable()
{
    UIEntity::OnEnable();
    _backButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleBackButtonClick();
        }
    });
    _perkInfoView->CloseInputReceived.Subscribe(this, &PerksWindow::HidePerkInfo);
    PerkItemView::BecameInvisible().Subscribe(this, [this](RectTransform& icon) {
        // The event is shared by all icons, so only the rectangle the popup was opened over
        // counts.
        if (&icon == _perkInfoView->ParentPerk()) {
            HidePerkInfo();
        }
    });
}

void PerksWindow::OnDisable()
{
    _backButton->OnClick.Unsubscribe(this);
    _perkInfoView->CloseInputReceived.Unsubscribe(this);
    PerkItemView::BecameInvisible().Unsubscribe(this);
    UIEntity::OnDisable();
}

void PerksWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    // Init must have run before the window is shown, as this reads the view model.
    _list->JumpTo(_viewModel->InitialScrollPosition());
}

}
