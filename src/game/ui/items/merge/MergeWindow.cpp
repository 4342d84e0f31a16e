/*
 * Binds the merge screen to its view model and decides which parts are visible together. Button
 * taps go to the view model, and its properties come back through the Show methods, so no handler
 * here changes the merge itself. The window is also the observer that it hands to its nested
 * views. The two animations appear when their view model is set and leave when it becomes empty,
 * and the ordinary controls are hidden in between.
 */
#include "game/ui/items/merge/MergeWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/items/merge/MergeGridItemView.h"
#include "game/ui/items/merge/MergeIngredientSlotView.h"
#include "game/ui/items/merge/ValueIncreaseView.h"
#include "ui-core/buttons/ButtonLook.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float ButtonPopSeconds = 0.25f;

}

void MergeWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("autoMergeButton", _autoMergeButton);
    fields.Add("mergeButton", _mergeButton);
    fields.Add("autoMergeBadge", _autoMergeBadge);
    fields.Add("controls", _controls);
    fields.Add("paperBlock", _paperBlock);
    fields.Add("paperCanvasGroup", _paperCanvasGroup);
    fields.Add("hint", _hint);
    fields.Add("itemName", _itemName);
    fields.Add("recipeBlock", _recipeBlock);
    fields.Add("materialRequirement", _materialRequirement);
    fields.Add("levelRow", _levelRow);
    fields.Add("statRow", _statRow);
    fields.Add("selectedView", _selectedView);
    fields.Add("resultView", _resultView);
    fields.Add("slotHolder", _slotHolder);
    fields.Add("slotPrototype", _slotPrototype);
    fields.Add("scrollView", _scrollView);
    fields.Add("grid", _grid);
    fields.Add("noItems", _noItems);
    fields.Add("cellPrototype", _cellPrototype);
    fields.Add("mergeAnimation", _mergeAnimation);
    fields.Add("autoMergeAnimation", _autoMergeAnimation);
    fields.Add("resourcesPanel", _resourcesPanel);
}

void MergeWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The handlers look `_viewModel` up at the tap, so they can be subscribed before Init has set
    // it.
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _autoMergeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleAutoMergeButtonClick(); });
    _mergeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleMergeButtonClick(); });
}

void MergeWindow::Init(Ref<MergeWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The change itself is ignored, and the whole list is read again. ShowGrid does the same for
    // the cells.
    Subscribe(_viewModel->Ingredients(), this, [this](const auto&) { ShowIngredients(); });
    Subscribe(_viewModel->Item(), this, &MergeWindow::ShowItem);
    Subscribe(_viewModel->Result(), this, &MergeWindow::ShowResult);
    Subscribe(_viewModel->ItemList(), this, [this](const auto&) { ShowGrid(); });
    Subscribe(_viewModel->CanMerge(), this, &MergeWindow::ShowMergeButton);
    const PartBinder bind(*this, *this);
    bind.Label(_viewModel->ItemName(), *_itemName);
    bind.Active(_viewModel->IsAutoMergeBadgeVisible(), *_autoMergeBadge);
    // The badge shows exactly when an auto-merge would merge something.
    Subscribe(_viewModel->IsAutoMergeBadgeVisible(), this,
        [this](bool canMerge) { _autoMergeButton->Host().Get<UICore::ButtonLook>().SetAvailable(canMerge); });
    bind.Label(_viewModel->MaterialRequirement(), *_materialRequirement);
    // Binding alone must not run these: their empty case is the clean-up after an animation. They
    // wait for the first real change.
    SubscribeWithoutImmediateCall(_viewModel->GetMergeAnimationViewModel(), this, &MergeWindow::ShowMergeAnimation);
    SubscribeWithoutImmediateCall(
        _viewModel->GetAutoMergeAnimationViewModel(), this, &MergeWindow::ShowAutoMergeAnimation);
    _levelRow->Init(_viewModel->MergeLevelIncreaseViewModel(), *this);
    _statRow->Init(_viewModel->MergeStatIncreaseViewModel(), *this);
    _resourcesPanel->Init(_viewModel->GetResourcesPanelViewModel(), *this);
}

void MergeWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    // Runs after the base class has done its part; HandleHide is its counterpart once hiding is
    // complete.
    _viewModel->HandleShow();
}

void MergeWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    _viewModel->HandleHide();
}

// Choosing a piece swaps the hint for the recipe, and clearing it swaps them back. The cell is
// bound only when there is an item, so an empty choice just hides it.
void MergeWindow::ShowItem(const Ref<IInventoryItemViewModel>& item)
{
    if (item) {
        _selectedView->Init(item, *this, true);
    }
    _selectedView->Host().SetActive(static_cast<bool>(item));
    _recipeBlock->SetActive(static_cast<bool>(item));
    _hint->SetActive(!item);
    // The auto-merge button depends on whether a piece is chosen, so it is refreshed with each
    // choice.
    ShowAutoMergeButton();
    _scrollView->ScrollToTop();
}

void MergeWindow::ShowResult(const Ref<IInventoryItemViewModel>& result)
{
    if (result) {
        _resultView->Init(result, *this, true);
    }
    _resultView->Host().SetActive(static_cast<bool>(result));
}

void MergeWindow::ShowMergeButton(bool canMerge)
{
    SceneObject& button = _mergeButton->Host();
    button.SetActive(canMerge);
    if (canMerge) {
        // A pop that is still running would go on driving the same scale, so it is stopped before
        // the new one starts.
        Tweens::Kill(button);
        // The button grows from 0 to 1 in 0.25 seconds; OutBack carries it slightly past full size
        // before it settles.
        Tweens::Scale(this, button, 1.0f, ButtonPopSeconds).From(0.0f).Eased(Ease::OutBack);
    }
}

void MergeWindow::ShowGrid()
{
    const auto& cells = _viewModel->ItemList().Values();
    _noItems->SetActive(cells.empty());
    // The empty notice and the cells come from the same list, so the notice is on exactly when no
    // cell is shown.
    _cells.Show(cells, *_cellPrototype, *_grid,
        [this](MergeGridItemView& view, const auto& cell) { view.Init(cell, *this, _scrollView.Get()); });
}

void MergeWindow::ShowIngredients()
{
    // The last two arguments leave the overlay on for previews and skip the extra ingredient check
    // in the slot's Init.
    _slots.Show(_viewModel->Ingredients().Values(), *_slotPrototype, *_slotHolder,
        [this](MergeIngredientSlotView& view, const auto& slot) { view.Init(slot, *this, false, false); });
}

void MergeWindow::ShowAutoMergeButton()
{
    // Both conditions are read afresh at each call. With no piece chosen but the merge animation
    // active, the button stays hidden; it returns when ShowMergeAnimation is called with nothing.
    _autoMergeButton->Host().SetActive(!_viewModel->Item().Value() && !_mergeAnimation->Host().IsActive());
}

// Called with an animation to start it and with an empty reference to end it.
void MergeWindow::ShowMergeAnimation(const Ref<MergeAnimationViewModel>& animation)
{
    _paperBlock->SetActive(true);
    _controls->SetActive(!animation);
    // This precedes ShowAutoMergeButton below, which reads whether the animation object is active.
    // In the other order the button would stay hidden after the merge.
    _mergeAnimation->Host().SetActive(static_cast<bool>(animation));
    if (animation) {
        // The recipe and result are hidden here but not turned back on in the other branch;
        // ShowItem and ShowResult do that when their properties next change.
        _recipeBlock->SetActive(false);
        _resultView->Host().SetActive(false);
        _scrollView->ScrollToTop();
        // The slots are passed as the views now in use, so ShowIngredients must already have
        // filled them for the ingredients to take part.
        _mergeAnimation->Init(
            animation, *this, *_selectedView, *_resultView, _slots.Views(), *_paperBlock, *_paperCanvasGroup);
    } else {
        // An animation that was cut short leaves the paper faded.
        _paperCanvasGroup->SetOpacity(1.0f);
        ShowAutoMergeButton();
    }
}

void MergeWindow::ShowAutoMergeAnimation(const Ref<AutoMergeAnimationViewModel>& animation)
{
    _controls->SetActive(!animation);
    // The paper is made transparent rather than inactive, so its own active state is left alone.
    // The empty case brings the opacity back to 1, as the merge animation's empty case also does.
    _paperCanvasGroup->SetOpacity(animation ? 0.0f : 1.0f);
    _autoMergeAnimation->Host().SetActive(static_cast<bool>(animation));
    // The host is active before Init runs, and nothing is bound when the animation ends.
    if (animation) {
        _autoMergeAnimation->Init(animation, *this);
    }
}

}
