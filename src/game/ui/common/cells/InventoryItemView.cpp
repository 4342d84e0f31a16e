/*
 * Binds item cells to their view models and passes taps back. `InventoryItemView` draws what all
 * items have in common; `EquipmentItemView` wraps one and adds slot, grade and level. Both
 * subscribe through the observer they are given, and tapping is handled by the inner view alone.
 */
#include "game/ui/common/cells/InventoryItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

/// An image without a sprite would be a white square.
void Show(Image& image, const Asset<Sprite>& sprite)
{
    image.SetSprite(sprite);
    // Set both ways on every change, so an image hidden for want of a sprite comes back when one
    // arrives.
    image.SetEnabled(static_cast<bool>(sprite));
}

}

RectTransform& InventoryItemViewComponent::GetRectTransform() const
{
    return Host().Get<RectTransform>();
}

void InventoryItemView::Describe(Fields& fields)
{
    fields.Add("background", _background);
    fields.Add("icon", _icon);
    fields.Add("newItemNotification", _newItemNotification);
    fields.Optional("amountLabel", _amountLabel);
    fields.Optional("button", _button);
}

void InventoryItemView::OnCreate()
{
    // The button and the amount label are optional fields, so templates may leave them out and
    // each use is checked.
    if (_button) {
        _button->OnClick.Subscribe(this, &InventoryItemView::HandleClick);
    }
}

// Can be called again on a reused cell: the click subscription is made once in `OnCreate` and is
// not repeated here. The handlers take their values from whichever view model is bound.
void InventoryItemView::Init(Ref<IInventoryItemViewModel> viewModel, IReactivePropertyObserver& observer,
    bool isInteractable, ScrollView* scrollView)
{
    // Has to come first, since it moves `viewModel` and the subscriptions below go through
    // `_viewModel`.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsNew(), this, [this](bool isNew) { _newItemNotification->SetActive(isNew); });
    observer.Subscribe(_viewModel->Background(), this, [this](const auto& sprite) { Show(*_background, sprite); });
    observer.Subscribe(_viewModel->Icon(), this, [this](const auto& sprite) { Show(*_icon, sprite); });
    if (_amountLabel) {
        observer.Subscribe(_viewModel->Amount(), this, [this](const auto& text) { _amountLabel->SetText(text); });
    }

    _isInteractable = isInteractable;
    if (_button) {
        _button->SetEnabled(isInteractable);
        _button->SetParentScrollRect(scrollView);
    }
}

void InventoryItemView::HandleClick()
{
    // Checked as well as the button's own state, and covers a tap before the first `Init`.
    if (_isInteractable && _viewModel) {
        _viewModel->HandleClick();
    }
}

void EquipmentItemView::Describe(Fields& fields)
{
    fields.Add("inventoryItemView", _inventoryItemView);
    fields.Add("scalableParent", _scalableParent);
    fields.Add("slotBackground", _slotBackground);
    fields.Add("slotIcon", _slotIcon);
    fields.Add("gradeBackground", _gradeBackground);
    fields.Add("gradeValue", _gradeValue);
    fields.Add("levelText", _levelText);
    fields.Add("levelUpNotification", _levelUpNotification);
}

void EquipmentItemView::Init(Ref<IInventoryItemViewModel> viewModel, IReactivePropertyObserver& observer,
    bool isInteractable, ScrollView* scrollView)
{
    // Cast before `viewModel` is moved into the inner view below. This second reference is to the
    // same object, seen as equipment.
    const Ref<IEquipmentItemViewModel> equipment = viewModel.As<IEquipmentItemViewModel>();
    if (!equipment) {
        // A plain item changes nothing here: the cell keeps what it showed before.
        return;
    }
    // Draws the common part and takes the taps, so this class needs no button of its own.
    _inventoryItemView->Init(std::move(viewModel), observer, isInteractable, scrollView);

    observer.RegisterReactiveSource(_viewModel, equipment, this);
    observer.Subscribe(equipment->CanLevelUp(), this, [this](bool can) { _levelUpNotification->SetActive(can); });
    observer.Subscribe(equipment->Level(), this, [this](const auto& text) { _levelText->SetText(text); });
    // Switches the whole object, with whatever is under it, whereas `Show` only turns the image
    // itself on or off. The slot's picture therefore needs both: an active object and a sprite.
    observer.Subscribe(equipment->SlotAvailable(), this, [this](bool has) { _slotBackground->Host().SetActive(has); });
    observer.Subscribe(equipment->SlotBackground(), this, [this](const auto& tag) { Show(*_slotBackground, tag); });
    observer.Subscribe(equipment->SlotIcon(), this, [this](const auto& sprite) { Show(*_slotIcon, sprite); });
    // The same split for the grade: its text is set even at the lowest grade, while this keeps the
    // badge hidden.
    observer.Subscribe(
        equipment->GradeAvailable(), this, [this](bool has) { _gradeBackground->Host().SetActive(has); });
    observer.Subscribe(equipment->GradeBackground(), this, [this](const auto& tag) { Show(*_gradeBackground, tag); });
    observer.Subscribe(equipment->GradeLevel(), this, [this](const auto& text) { _gradeValue->SetText(text); });
}

}
