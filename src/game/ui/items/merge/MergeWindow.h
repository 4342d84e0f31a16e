#pragma once

#include "game/ui/items/ViewList.h"
#include "game/ui/items/merge/AutoMergeAnimationView.h"
#include "game/ui/items/merge/MergeAnimationView.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach::UI {

class ResourcesPanelView;

/// Raises the rarity of a piece by consuming others: one by hand, or all the low ones at once.
class MergeWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<MergeWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;
    void ShowRecipe();
    void ShowGrid();
    void ShowMergeButton(bool canMerge);
    void ShowPhase(MergePhase phase);

    Handle<UIButton> _closeButton;
    Handle<UIButton> _autoMergeButton;
    Handle<UIButton> _mergeButton;
    Handle<SceneObject> _autoMergeBadge;
    /// All that takes input, which the animations hide.
    Handle<SceneObject> _controls;
    Handle<CanvasGroup> _paper;
    Handle<SceneObject> _hint;
    Handle<Text> _itemName;
    Handle<Text> _requirement;
    Handle<ValueIncreaseView> _levelRow;
    Handle<ValueIncreaseView> _statRow;
    Handle<MergeGridItemView> _selectedView;
    Handle<MergeGridItemView> _resultView;
    std::vector<Handle<MergeGridItemView>> _slotViews;
    Handle<ScrollView> _scrollView;
    Handle<SceneObject> _grid;
    Handle<SceneObject> _noItems;
    Asset<Template> _cellPrototype;
    Handle<MergeAnimationView> _mergeAnimation;
    Handle<AutoMergeAnimationView> _autoMergeAnimation;
    Handle<ResourcesPanelView> _resourcesPanel;
    ViewList<MergeGridItemView> _cells;
    Ref<MergeWindowViewModel> _viewModel;
};

}
