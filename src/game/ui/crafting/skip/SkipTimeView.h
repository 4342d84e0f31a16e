/*
 * Declares the view of the two skip buttons, which holds the view model that it shows and sends
 * taps to.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/crafting/skip/ISkipTimeViewModel.h"

namespace Dustreach::UI {
class AdIcon;
class PriceView;
}

namespace Engine {
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/crafting/skip: the video button and the ticket button.
class SkipTimeView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ISkipTimeViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    // Optional in the layout; when left out, each button follows its own visibility property.
    bool _allButtonsAlwaysVisible = false;
    Handle<SceneObject> _root;
    Handle<UIButton> _watchAdButton;
    Handle<Text> _skipForAdLabel;
    Handle<Text> _skipForTicketsLabel;
    Handle<PriceView> _skipForTicketsPriceView;
    Handle<AdIcon> _adIcon;
    Ref<ISkipTimeViewModel> _viewModel;
};

}
