/*
 * Component for the mailman's HUD button. The click handler is attached at creation and does
 * nothing until Init has supplied a view model.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/buttons/MailmanViewModel.h"

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class MailmanView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<MailmanViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<SceneObject> _root;
    Handle<UIButton> _showMapButton;
    Handle<SceneObject> _checkmark;
    Ref<MailmanViewModel> _viewModel;
};

}
