/*
 * Draws one grid cell by switching between two nested item views and laying state marks over them.
 * Init binds the view model, then its flags drive the marks through the Show methods. Each of
 * those compares the new flag with the last one shown, so that a view bound to another cell
 * touches only the marks that differ. The locked and selected flags share one overlay.
 */
#include "game/ui/items/merge/MergeGridItemView.h"

#include "audio/SoundEffect.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void MergeGridItemView::Describe(Fields& fields)
{
    fields.Add("equipmentItemView", _equipmentItemView);
    fields.Add("inventoryItemView", _inventoryItemView);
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

void MergeGridItemView::Init(
    Ref<MergeGridItemViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView* scrollRect)
{
    // This comes first because it fills `_viewModel`, which the lines below read; `viewModel` is
    // moved from here on.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsLocked(), this, &MergeGridItemView::ShowLocked);
    observer.Subscribe(_viewModel->IsSelected(), this, &MergeGridItemView::ShowSelected);
    observer.Subscribe(_viewModel->IsEquipped(), this, &MergeGridItemView::ShowEquipped);
    PartBinder(observer, *this).Active(_viewModel->IsMergeable(), *_mergeBadge);

    // The whole cell is the button, so the marks press with it.
    const Ref<IInventoryItemViewModel>& item = _viewModel->ItemViewModel();
    const bool isPiece = static_cast<bool>(item.As<IEquipmentItemViewModel>());
    // Both views are set each time, since a reused cell may have held the other kind before.
    // Exactly one stays on, and only that one is bound.
    _equipmentItemView->Host().SetActive(isPiece);
    _inventoryItemView->Host().SetActive(!isPiece);
    if (isPiece) {
        _equipmentItemView->Init(item, observer, false, scrollRect);
    } else {
        _inventoryItemView->Init(item, observer, false, scrollRect);
    }
    _button->SetParentScrollRect(scrollRect);
}

void MergeGridItemView::HandleClick()
{
    // The click may rebuild the grid and bind this view anew.
    if (const Ref<MergeGridItemViewModel> viewModel = _viewModel) {
        // The local reference keeps the view model alive until its handler returns, even if
        // `_viewModel` is replaced meanwhile.
        viewModel->ItemViewModel()->HandleClick();
    }
}

void MergeGridItemView::ShowLocked(bool isLocked)
{
    // The flag starts as false, so a first call with false changes nothing and the mark keeps the
    // state that it was set up with.
    if (isLocked != _isLocked) {
        _isLocked = isLocked;
        _lockedMark->SetActive(isLocked);
        ShowOverlay();
    }
}

void MergeGridItemView::ShowSelected(bool isSelected)
{
    if (isSelected != _isSelected) {
        _isSelected = isSelected;
        _selectedMark->SetActive(isSelected);
        ShowOverlay();
        // This plays on a change in either direction, so deselecting sounds too.
        VarnekAudio::Play(_selectSound);
    }
}

void MergeGridItemView::ShowEquipped(bool isEquipped)
{
    if (isEquipped != _isEquipped) {
        _isEquipped = isEquipped;
        _equippedMark->SetActive(isEquipped);
    }
}

void MergeGridItemView::ShowOverlay()
{
    // Either reason is enough. A cell that goes from locked to selected keeps its overlay
    // whichever flag arrives first, as long as one of them is true.
    _overlay->SetActive(_isLocked || _isSelected);
}

}
