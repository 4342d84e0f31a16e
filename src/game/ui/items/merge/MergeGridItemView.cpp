#include "game/ui/items/merge/MergeGridItemView.h"

#include "audio/SoundEffect.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void MergeGridItemView::Describe(Fields& fields)
{
    fields.Add("itemView", _itemView);
    fields.Add("button", _button);
    fields.Add("selectedMark", _selectedMark);
    fields.Add("lockedMark", _lockedMark);
    fields.Add("equippedMark", _equippedMark);
    fields.Add("mergeBadge", _mergeBadge);
    fields.Add("overlay", _overlay);
    fields.Optional("selectSound", _selectSound);
}

void MergeGridItemView::OnCreate()
{
    _button->OnClick.Subscribe(this, &MergeGridItemView::HandleClick);
}

void MergeGridItemView::Init(const MergeGridItemViewModel& viewModel, IReactivePropertyObserver& observer)
{
    Host().SetActive(static_cast<bool>(viewModel.item));
    if (!viewModel.item) {
        return;
    }
    if (viewModel.isSelected != _selectedMark->IsActive()) {
        VarnekAudio::Play(_selectSound);
    }
    _itemView->Init(viewModel.item, observer, false);
    _onClick = viewModel.onClick;
    _button->SetEnabled(static_cast<bool>(_onClick));
    _selectedMark->SetActive(viewModel.isSelected);
    _lockedMark->SetActive(viewModel.isLocked);
    _equippedMark->SetActive(viewModel.isEquipped);
    _mergeBadge->SetActive(viewModel.isMergeable);
    _overlay->SetActive(viewModel.isSelected || viewModel.isLocked || viewModel.isWanted);
}

void MergeGridItemView::HandleClick()
{
    // A copy, since the click binds this view anew.
    if (const auto onClick = _onClick) {
        onClick();
    }
}

}
