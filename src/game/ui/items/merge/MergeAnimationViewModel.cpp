/*
 * Carries one merge from the start of its animation to the claim tap. The cells and slots come
 * ready-made from the caller, while the closing result panel is built here from the piece. Two
 * stored callbacks pass the view's steps back to the owner.
 */
#include "game/ui/items/merge/MergeAnimationViewModel.h"

namespace Dustreach::UI {

// The name is copied here, so the panel keeps this text whatever the piece is called later.
MergeResultViewModel::MergeResultViewModel(
    const Ref<IEquipment>& piece, InventoryModel& inventory, const SettingsModel& settings)
    : _levelIncrease(Make<ValueIncreaseViewModel>(settings, piece.Get(), true, ValueIncreaseKind::Level))
    , _statIncrease(Make<ValueIncreaseViewModel>(settings, piece.Get(), true, ValueIncreaseKind::Stat))
    , _result(Make<EquipmentItemViewModel>(piece, inventory, settings, false, nullptr, true))
    , _itemName(piece->NameSingular())
{
}

// All three parts were made by the constructor, so they are let go of here.
void MergeResultViewModel::Dispose()
{
    _levelIncrease->Dispose();
    _statIncrease->Dispose();
    _result->Dispose();
    ViewModel::Dispose();
}

MergeAnimationViewModel::MergeAnimationViewModel(Ref<IInventoryItemViewModel> selected,
    Ref<IInventoryItemViewModel> result, std::vector<Ref<MergeIngredientSlotViewModel>> ingredients,
    const Ref<IEquipment>& piece, InventoryModel& inventory, const SettingsModel& settings, Callback claimCallback,
    Callback finalizeCallback)
    : _result(std::move(result))
    , _selected(std::move(selected))
    , _resultViewModel(Make<MergeResultViewModel>(piece, inventory, settings))
    , _ingredients(std::move(ingredients))
    , _claimCallback(std::move(claimCallback))
    , _finalizeCallback(std::move(finalizeCallback))
{
}

void MergeAnimationViewModel::HandleClaimButtonClick()
{
    // The window lets go of this, so the callback is kept for the call.
    if (const Callback claim = _claimCallback) {
        claim();
    }
}

void MergeAnimationViewModel::HandleFinalizeMerge()
{
    // Calling an empty `std::function` throws, so a missing callback is passed over.
    if (_finalizeCallback) {
        _finalizeCallback();
    }
}

void MergeAnimationViewModel::Dispose()
{
    // Only the panel is disposed of, as it was made here; the cells and slots were handed in and
    // stay usable for whoever made them.
    _resultViewModel->Dispose();
    ViewModel::Dispose();
}

}
