/*
 * Declares the button component; `Init` gives it the view model that its icon and clicks rely on,
 * so it has to come before the first click.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {

class GameAdButtonViewModel;

class GameAdButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GameAdButtonViewModel> viewModel);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Image> _icon;
    Handle<UIButton> _button;
    Ref<GameAdButtonViewModel> _viewModel;
};

}
