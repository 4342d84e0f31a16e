/*
 * Fills the card with a tip and a countdown, and remembers a tap on the close button. The view
 * neither counts nor closes itself: its owner passes in the time left, asks IsDismissed and
 * destroys it.
 */
#include "sdk/placeholder/PlaceholderAdView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sdk/TapTarget.h"

namespace Plexora {

void PlaceholderAdView::Tip::Describe(Fields& fields)
{
    fields.Add("text", text);
    fields.Add("picture", picture);
}

void PlaceholderAdView::Describe(Fields& fields)
{
    fields.Add("tips", _tips);
    fields.Add("tipLabel", _tipLabel);
    fields.Optional("tipPicture", _tipPicture);
    fields.Optional("timeLabel", _timeLabel);
    fields.Optional("progress", _progress);
    fields.Optional("closeButton", _closeButton);
}

void PlaceholderAdView::OnCreate()
{
    if (_closeButton) {
        _closeButton->Tapped.Subscribe(this, [this] { _isDismissed = true; });
    }
}

void PlaceholderAdView::ShowTip(std::size_t number)
{
    if (_tips->tips.empty()) {
        return;
    }
    // With 3 tips, number 7 shows the one at index 1.
    const Tip& tip = _tips->tips[number % _tips->tips.size()];
    _tipLabel->SetText(tip.text);
    if (_tipPicture) {
        _tipPicture->SetSprite(tip.picture);
    }
}

void PlaceholderAdView::ShowTimeLeft(float secondsLeft, float duration)
{
    // Needs both the label and the bar, and a duration above zero. With 2.4 of 3 seconds left it
    // shows 3 and fills a fifth of the bar.
    _timeLabel->SetText(fmt::format("{}s", std::ceil(secondsLeft)));
    _progress->SetFillAmount(1.0f - secondsLeft / duration);
}

}
