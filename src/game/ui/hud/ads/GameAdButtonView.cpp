/*
 * Shows a game's icon on a button and passes clicks to the view model, which supplies the sprite
 * and opens the link.
 */
#include "game/ui/hud/ads/GameAdButtonView.h"

#include "engine/widgets/Image.h"
#include "game/ui/hud/ads/GameAdButtonViewModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

void GameAdButtonView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("button", _button);
}

void GameAdButtonView::Init(Ref<GameAdButtonViewModel> viewModel)
{
    _viewModel = std::move(viewModel);
    _icon->SetSprite(_viewModel->Icon());
    // An image without a sprite would be drawn as a plain square.
    _icon->SetEnabled(static_cast<bool>(_icon->GetSprite()));
}

void GameAdButtonView::OnEnable()
{
    _button->OnClick.Subscribe(this, [this] { _viewModel->HandleButtonClick(); });
}

void GameAdButtonView::OnDisable()
{
    // Paired with `OnEnable`, so switching the button off and on leaves a single click handler.
    _button->OnClick.Unsubscribe(this);
}

}
