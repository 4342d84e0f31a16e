/*
 * Declares the pass button component, which gets its view model and the observer for its bindings
 * through `Init`.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/buttons/BattlePassViewModel.h"

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class BattlePassView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<BattlePassViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIButton> _button;
    Handle<SceneObject> _exclamationMark;
    /* Empty until `Init`, which the click handler allows for. */
    Ref<BattlePassViewModel> _viewModel;
};

}
