/*
 * Fills the closing panel of a merge from its view model: the piece, two before-and-after rows and
 * the name.
 */
#include "game/ui/items/merge/MergeResultView.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game/ui/items/merge/ValueIncreaseView.h"

namespace Dustreach::UI {

void MergeResultView::Describe(Fields& fields)
{
    fields.Add("resultCell", _resultCell);
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("levelRow", _levelRow);
    fields.Add("statRow", _statRow);
    fields.Add("itemName", _itemName);
}

void MergeResultView::Init(Ref<MergeResultViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The lines below read `_viewModel`, so it has to be registered first.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _resultCell->Init(_viewModel->Result(), observer, false);
    _levelRow->Init(_viewModel->MergeLevelIncreaseViewModel(), observer);
    _statRow->Init(_viewModel->MergeStatIncreaseViewModel(), observer);
    // The name is plain text, not a property, so it is set once for each Init.
    _itemName->SetText(_viewModel->ItemName());
}

}
