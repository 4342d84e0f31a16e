/*
 * Declares the window that presents a MergeWindowViewModel, together with the scene objects it
 * needs for that. The view model holds the state of the merge and publishes it as reactive
 * properties, and the private Show methods mirror those properties, so one part of the window can
 * change without the others. Views for the ingredient slots and the grid cells are kept in two
 * lists, beside one view for each kind of animation.
 */
#pragma once

#include "game/ui/common/ViewList.h"
#include "game/ui/items/merge/AutoMergeAnimationView.h"
#include "game/ui/items/merge/MergeAnimationView.h"
#include "game/ui/items/merge/MergeWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class ScrollView;
class Text;
}

namespace Dustreach::UI {

class EquipmentItemView;
class MergeGridItemView;
class MergeIngredientSlotView;
class ResourcesPanelView;
class ValueIncreaseView;

/// Raises the rarity of a piece by consuming others: one by hand, or all the low ones at once.
class MergeWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<MergeWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;
    // Null means that no piece is chosen: the view model then clears its item and its result
    // together.
    void ShowItem(const Ref<IInventoryItemViewModel>& item);
    void ShowResult(const Ref<IInventoryItemViewModel>& result);
    void ShowMergeButton(bool canMerge);
    void ShowGrid();
    void ShowIngredients();
    // The property behind this goes back to null when the result is claimed, so null means that no
    // merge is playing.
    void ShowMergeAnimation(const Ref<MergeAnimationViewModel>& animation);
    // Null again once the auto-merge result window has finished hiding.
    void ShowAutoMergeAnimation(const Ref<AutoMergeAnimationViewModel>& animation);
    void ShowAutoMergeButton();

    Handle<UIButton> _closeButton;
    Handle<UIButton> _autoMergeButton;
    Handle<UIButton> _mergeButton;
    Handle<SceneObject> _autoMergeBadge;
    /// All that takes input, which the animations hide.
    Handle<SceneObject> _controls;
    Handle<SceneObject> _paperBlock;
    Handle<CanvasGroup> _paperCanvasGroup;
    Handle<SceneObject> _hint;
    Handle<Text> _itemName;
    Handle<SceneObject> _recipeBlock;
    Handle<Text> _materialRequirement;
    Handle<ValueIncreaseView> _levelRow;
    Handle<ValueIncreaseView> _statRow;
    Handle<EquipmentItemView> _selectedView;
    Handle<EquipmentItemView> _resultView;
    Handle<SceneObject> _slotHolder;
    Asset<Template> _slotPrototype;
    Handle<ScrollView> _scrollView;
    Handle<SceneObject> _grid;
    Handle<SceneObject> _noItems;
    Asset<Template> _cellPrototype;
    Handle<MergeAnimationView> _mergeAnimation;
    Handle<AutoMergeAnimationView> _autoMergeAnimation;
    Handle<ResourcesPanelView> _resourcesPanel;
    ViewList<MergeIngredientSlotView> _slots;
    ViewList<MergeGridItemView> _cells;
    Ref<MergeWindowViewModel> _viewModel;
};

}
