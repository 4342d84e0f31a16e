/*
 * Shows the countdown to an interstitial as a label and a fill bar, both driven by the view
 * model's reactive properties.
 */
#include "game/ui/hud/ads/InterstitialPanel.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/hud/ads/InterstitialPanelViewModel.h"

namespace Dustreach {

void InterstitialPanel::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Add("progressImage", _progressImage);
}

void InterstitialPanel::Init(Ref<InterstitialPanelViewModel> viewModel)
{
    // Comes first, as the subscriptions below read `_viewModel`, and the argument has been moved
    // from by then.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->TimeLeft(), this, [this](const std::string& text) { _timeLeftLabel->SetText(text); });
    Subscribe(_viewModel->Progress(), this, [this](float progress) { _progressImage->SetFillAmount(progress); });
}

}
