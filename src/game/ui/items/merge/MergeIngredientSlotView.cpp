/*
 * Shows one recipe slot as either its ingredient or a preview of what is asked for. Three
 * properties of the view model drive it, and whichever handler ran last decides what is seen.
 * ShowIngredient and ShowPreview each switch off what the other draws, so the two don't overlap.
 */
#include "game/ui/items/merge/MergeIngredientSlotView.h"

namespace Dustreach::UI {

void MergeIngredientSlotView::Describe(Fields& fields)
{
    fields.Add("equipmentItemView", _equipmentItemView);
    fields.Add("inventoryItemView", _inventoryItemView);
    fields.Add("previewItemView", _previewItemView);
    fields.Add("overlay", _overlay);
    fields.Add("slotFrame", _slotFrame);
}

void MergeIngredientSlotView::Init(Ref<MergeIngredientSlotViewModel> viewModel, IReactivePropertyObserver& observer,
    bool checkIngredient, bool ignoreOverlay, bool isInteractable)
{
    // The Show methods bind nested views later, on changes, so the observer and flags are stored
    // before the first subscription can call them.
    _observer = &observer;
    _ignoreOverlay = ignoreOverlay;
    _isInteractable = isInteractable;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // No call is made at once: ShowPreview runs below and would hide the ingredient again.
    observer.SubscribeWithoutImmediateCall(
        _viewModel->IngredientModel(), this, &MergeIngredientSlotView::ShowIngredient);
    observer.Subscribe(_viewModel->ActiveSlot(), this, &MergeIngredientSlotView::ShowState);
    observer.Subscribe(_viewModel->PreviewModel(), this, &MergeIngredientSlotView::ShowPreview);
    // This has to stay last, because the immediate preview call has just switched both ingredient
    // views off. Without it, a slot that holds an ingredient and has a preview shows the preview
    // until the ingredient next changes.
    if (checkIngredient) {
        ShowIngredient(_viewModel->IngredientModel().Value());
    }
}

void MergeIngredientSlotView::ShowIngredient(const Ref<IInventoryItemViewModel>& ingredient)
{
    // An empty ingredient draws nothing new and leaves the picture to the preview.
    if (!ingredient) {
        return;
    }
    SetOverlay(false);
    _previewItemView->Host().SetActive(false);
    const bool isPiece = static_cast<bool>(ingredient.As<IEquipmentItemViewModel>());
    _equipmentItemView->Host().SetActive(isPiece);
    _inventoryItemView->Host().SetActive(!isPiece);
    if (isPiece) {
        _equipmentItemView->Init(ingredient, *_observer, _isInteractable);
    } else {
        _inventoryItemView->Init(ingredient, *_observer, _isInteractable);
    }
}

// An inactive slot loses only its frame here. When it turns active, an ingredient wins over the
// preview if the view model holds both.
void MergeIngredientSlotView::ShowState(bool isActive)
{
    _slotFrame->SetActive(isActive);
    if (!isActive) {
        return;
    }
    if (const auto& ingredient = _viewModel->IngredientModel().Value()) {
        ShowIngredient(ingredient);
    } else {
        ShowPreview(_viewModel->PreviewModel().Value());
    }
}

void MergeIngredientSlotView::ShowPreview(const Ref<ItemPreviewViewModel>& preview)
{
    _equipmentItemView->Host().SetActive(false);
    _inventoryItemView->Host().SetActive(false);
    // A slot of no recipe asks for nothing, and draws nothing.
    _previewItemView->Host().SetActive(static_cast<bool>(preview));
    if (preview) {
        _previewItemView->Init(preview, *_observer, false);
    }
    SetOverlay(static_cast<bool>(preview));
}

void MergeIngredientSlotView::SetOverlay(bool isOn)
{
    // This is the one place that switches the overlay, so `_ignoreOverlay` holds for each caller.
    _overlay->SetActive(isOn && !_ignoreOverlay);
}

}
