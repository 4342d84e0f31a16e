/*
 * Shows the pieces that came out of an auto-merge as cells that pop up one after another. The view
 * model requests the equipment update before it builds a cell for each piece; Init then binds it
 * to the window and starts the pop-ups.
 */
#include "game/ui/items/merge/AutoMergeResultWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "game/items/InventoryModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float Stagger = 0.1f;

}

AutoMergeResultWindowViewModel::AutoMergeResultWindowViewModel(
    const EquipmentList& results, InventoryModel& inventory, const SettingsModel& settings, UIModel& ui)
    : _ui(ui)
{
    inventory.GetEquipmentManager().RequestUpdate();
    for (const Ref<IEquipment>& piece : results) {
        _items.push_back(Make<EquipmentItemViewModel>(piece, inventory, settings, false, nullptr, true));
    }
}

void AutoMergeResultWindowViewModel::HandleExitButtonClick()
{
    _ui.HideWindow<AutoMergeResultWindow>();
}

void AutoMergeResultWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("grid", _grid);
    fields.Add("cellPrototype", _cellPrototype);
    fields.Add("exitButtons", _exitButtons);
}

void AutoMergeResultWindow::OnCreate()
{
    UIEntity::OnCreate();
    for (const Handle<UIButton>& button : _exitButtons) {
        // The lambda reads _viewModel at the time of the click, so a single subscription serves
        // whichever view model Init set last.
        button->OnClick.Subscribe(this, [this] { _viewModel->HandleExitButtonClick(); });
    }
}

void AutoMergeResultWindow::Init(Ref<AutoMergeResultWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The cells start at 0.2, 0.3, 0.4 seconds and so on; as each takes 0.2, the next one begins
    // when the last is halfway.
    float delay = PopSeconds;
    _cells.Show(_viewModel->Items(), *_cellPrototype, *_grid, [&](EquipmentItemView& view, const auto& item) {
        view.Init(item, *this, false);
        Tweens::Scale(this, view.ScalableParent().Host(), 1.0f, PopSeconds).From(0.0f).Delayed(delay);
        delay += Stagger;
    });
}

}
