/*
 * Shows one text and decides what a click on it does. Init keeps the view model and the owner,
 * then applies the options to the label, the button, the overlay and the body; a later click hands
 * the tooltip and that owner back to the view model.
 */
#include "game/ui/tooltips/SimpleTextTooltip.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/models/UIModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void SimpleTextTooltipViewModel::HandleCloseButtonClick(Tooltip& tooltipToHide, ITooltipsOwner* tooltipsOwner) const
{
    // With an action set, nothing here hides the tooltip; the action has to do so if it should go.
    if (_options.tooltipAction) {
        _options.tooltipAction();
    } else {
        _uiModel.HideTooltip(tooltipToHide, tooltipsOwner);
    }
}

void SimpleTextTooltip::Describe(Fields& fields)
{
    Tooltip::Describe(fields);
    fields.Add("textLabel", _textLabel);
    fields.Add("closeButton", _closeButton);
}

void SimpleTextTooltip::OnCreate()
{
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(*this, _tooltipsOwner.Get()); });
}

void SimpleTextTooltip::Init(Ref<SimpleTextTooltipViewModel> viewModel, ITooltipsOwner* tooltipsOwner)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _tooltipsOwner = tooltipsOwner;

    const SimpleTextTooltipViewModel::Options& options = _viewModel->GetOptions();
    _textLabel->SetText(options.text);
    _closeButton->SetEnabled(options.isInteractable);
    // Both flags are needed: while the button is disabled, showTargetRectOverlay alone blocks no
    // input.
    TargetRectOverlay()->SetBlocksInput(options.isInteractable && options.showTargetRectOverlay);
    Body().SetFit(AxisX, options.expandHorizontally ? Fit::Preferred : Fit::None);
}

float SimpleTextTooltip::MinWidth() const
{
    // The floor is set on the label's own layout element, not computed from the text.
    return _textLabel->Host().Get<LayoutElement>().MinSize().x;
}

}
