/*
 * Shows what a piece gives back when it is levelled down or downgraded, with one tab for each.
 * Clicks go to the view model, which answers through two properties: the chosen tab and the list
 * of refunds. ShowTab sets the wording for the tab, and ShowRefund decides whether the action
 * button or the refusal text is on view. The two touch different aspects of the widgets, so either
 * may run first.
 */
#include "game/ui/items/equipment/RecycleWindow.h"

#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/buttons/UITogglesGroup.h"

namespace Dustreach::UI {

namespace {

// The wording of one tab. The views point at string literals, which last as long as the program,
// so nothing has to own them.
struct TabTexts {
    std::string_view action;
    std::string_view explanation;
    std::string_view notAvailable;
};

constexpr TabTexts LevelDownTexts{"LEVEL DOWN", "Level down will level the equipment down and refund all resources",
    "LEVEL DOWN IS NOT AVAILABLE FOR THIS ITEM"};
constexpr TabTexts DowngradeTexts{"DOWNGRADE", "Downgrade will level the equipment down and refund all resources",
    "DOWNGRADE IS NOT AVAILABLE FOR THIS ITEM"};

}

void RecycleWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backgroundButton", _backgroundButton);
    fields.Add("closeButton", _closeButton);
    fields.Add("levelDownToggle", _levelDownToggle);
    fields.Add("downgradeToggle", _downgradeToggle);
    fields.Add("actionButton", _actionButton);
    fields.Add("actionText", _actionText);
    fields.Add("explanationText", _explanationText);
    fields.Add("notAvailableText", _notAvailableText);
    fields.Add("tabs", _tabs);
    fields.Add("itemView", _itemView);
    fields.Add("refundContainer", _refundContainer);
    fields.Add("refundPrototype", _refundPrototype);
}

// As the handlers read _viewModel only when clicked, they can be subscribed before Init has set
// it. Tab clicks don't change the toggles here; that happens in ShowTab once the view model's tab
// changes.
void RecycleWindow::OnCreate()
{
    UIEntity::OnCreate();
    _backgroundButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _levelDownToggle->OnClick.Subscribe(this, [this] { _viewModel->HandleLevelDownTabClick(); });
    _downgradeToggle->OnClick.Subscribe(this, [this] { _viewModel->HandleDowngradeTabClick(); });
    _actionButton->OnClick.Subscribe(this, [this] { _viewModel->HandleActionButtonClick(); });
}

void RecycleWindow::Init(Ref<RecycleWindowViewModel> viewModel)
{
    // Fills _viewModel, so it must precede the subscriptions below.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->RefundItems(), this, &RecycleWindow::ShowRefund);
    Subscribe(_viewModel->TabId(), this, &RecycleWindow::ShowTab);
    _itemView->Init(_viewModel->ItemViewModel(), *this, false);
}

void RecycleWindow::ShowTab(DowngradeTab tab)
{
    // Any tab other than Downgrade gets the level-down wording.
    const TabTexts& texts = tab == DowngradeTab::Downgrade ? DowngradeTexts : LevelDownTexts;
    // The tab's numeric value picks the toggle, so the values of DowngradeTab must match the
    // numbering in the toggle group.
    _tabs->SetActiveToggle(static_cast<int>(tab));
    _actionText->SetText(texts.action);
    _explanationText->SetText(texts.explanation);
    _notAvailableText->SetText(texts.notAvailable);
}

// An empty list means that the chosen action isn't available: the refusal text replaces the
// button, so there is nothing to press. With one refund or more, the button is active and the text
// hidden.
void RecycleWindow::ShowRefund(const ItemCellList& items)
{
    _notAvailableText->Host().SetActive(items.empty());
    _actionButton->Host().SetActive(!items.empty());
    // Also runs for an empty list, so that cells of the tab shown before don't stay behind.
    _refundCells.Show(items, *_refundPrototype, *_refundContainer,
        [this](EquipmentItemView& cell, const auto& item) { cell.Init(item, *this, false); });
}

}
