/*
 * Declares a tooltip of one text and the view model that carries its options. A caller fills
 * Options and wraps them in the view model; the tooltip reads them in Init and turns to the view
 * model again on a click.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/tooltips/Tooltip.h"

namespace Engine {
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

class SimpleTextTooltipViewModel final : public ViewModel {
public:
    // With the defaults, a tooltip given just a text can't be clicked, blocks no input and doesn't
    // fit its width to the content.
    struct Options {
        std::string text;
        bool isInteractable = false;
        /// What a click does in place of closing the tooltip.
        std::function<void()> tooltipAction;
        bool expandHorizontally = false;
        bool showTargetRectOverlay = false;
    };

    SimpleTextTooltipViewModel(UIModel& uiModel, Options options)
        : _uiModel(uiModel)
        , _options(std::move(options))
    {
    }

    // Refers to the member, so it is valid only as long as the view model.
    [[nodiscard]] const Options& GetOptions() const { return _options; }
    void HandleCloseButtonClick(Tooltip& tooltipToHide, ITooltipsOwner* tooltipsOwner) const;

private:
    UIModel& _uiModel;
    Options _options;
};

/// One text, which a click may close.
class SimpleTextTooltip final : public Tooltip {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<SimpleTextTooltipViewModel> viewModel, ITooltipsOwner* tooltipsOwner);

    [[nodiscard]] bool HasDynamicLayout() const override { return true; }
    [[nodiscard]] float MinWidth() const override;

private:
    void OnCreate() override;

    Handle<Text> _textLabel;
    Handle<UIButton> _closeButton;
    Ref<SimpleTextTooltipViewModel> _viewModel;
    // Kept from Init because hiding the tooltip on a click needs the owner again.
    Handle<ITooltipsOwner> _tooltipsOwner;
};

}
