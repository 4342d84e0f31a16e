#include "game/ui/items/merge/MergeWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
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
    fields.Add("paper", _paper);
    fields.Add("hint", _hint);
    fields.Add("itemName", _itemName);
    fields.Add("requirement", _requirement);
    fields.Add("levelRow", _levelRow);
    fields.Add("statRow", _statRow);
    fields.Add("selectedView", _selectedView);
    fields.Add("resultView", _resultView);
    fields.Add("slotViews", _slotViews);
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
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _autoMergeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleAutoMergeButtonClick(); });
    _mergeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleMergeButtonClick(); });
}

void MergeWindow::Init(Ref<MergeWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->Phase(), this, &MergeWindow::ShowPhase);
    Subscribe(_viewModel->ItemList(), this, [this](const auto&) {
        ShowRecipe();
        ShowGrid();
    });
    Subscribe(_viewModel->CanMerge(), this, &MergeWindow::ShowMergeButton);
    const PartBinder bind(*this, *this);
    bind.Active(_viewModel->IsAutoMergeBadgeVisible(), *_autoMergeBadge);
    _resourcesPanel->Init(_viewModel->CreateResourcesPanel(), *this);
}

void MergeWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    _viewModel->HandleShow();
}

void MergeWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    _viewModel->HandleHide();
}

void MergeWindow::ShowRecipe()
{
    const MergeRecipeViewModel& recipe = _viewModel->Recipe();
    _hint->SetActive(!recipe.item.item);
    _autoMergeButton->Host().SetActive(!recipe.item.item);
    _itemName->SetText(recipe.itemName);
    _requirement->SetText(recipe.materialRequirement);
    _levelRow->Init(recipe.levelIncrease);
    _statRow->Init(recipe.statIncrease);
    _selectedView->Init(recipe.item, *this);
    _resultView->Init(recipe.result, *this);
    for (std::size_t index = 0; index < _slotViews.size(); ++index) {
        const bool isUsed = index < recipe.ingredients.size();
        _slotViews[index]->Init(isUsed ? recipe.ingredients[index] : MergeGridItemViewModel{}, *this);
    }
}

void MergeWindow::ShowGrid()
{
    const auto& cells = _viewModel->ItemList().Values();
    _noItems->SetActive(cells.empty());
    _cells.Show(cells, *_cellPrototype, *_grid, [this](auto& view, const auto& cell) { view.Init(cell, *this); });
    _scrollView->ScrollToTop();
}

void MergeWindow::ShowMergeButton(bool canMerge)
{
    SceneObject& button = _mergeButton->Host();
    button.SetActive(canMerge);
    if (canMerge) {
        Tweens::Kill(button);
        Tweens::Scale(this, button, 1.0f, ButtonPopSeconds).From(0.0f).Eased(Ease::OutBack);
    }
}

void MergeWindow::ShowPhase(MergePhase phase)
{
    _paper->SetOpacity(phase == MergePhase::AutoMerging ? 0.0f : 1.0f);
    _controls->SetActive(phase == MergePhase::Choosing);
    _mergeAnimation->Host().SetActive(phase == MergePhase::Merging);
    _autoMergeAnimation->Host().SetActive(phase == MergePhase::AutoMerging);
    if (phase == MergePhase::Merging) {
        _mergeAnimation->Play(*_viewModel, *this);
    } else if (phase == MergePhase::AutoMerging) {
        _autoMergeAnimation->Play(*_viewModel, *this);
    }
}

}
