/*
 * Fades the token icon out when the list is pulled past its top and back in when it returns.
 * Update compares the scroll position with the last one seen and starts a fade only when _isShown
 * has to change, so a long pull starts just one.
 */
#include "game/ui/pass/BattlePassTokenView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

constexpr float FadeSeconds = 0.1f;
constexpr Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};

}

void BattlePassTokenView::Describe(Fields& fields)
{
    fields.Add("tokenIcon", _tokenIcon);
    fields.Add("scrollView", _scrollView);
}

void BattlePassTokenView::OnEnable()
{
    _previousPosition = _scrollView->NormalizedPosition().y;
}

void BattlePassTokenView::OnDisable()
{
    KillTweens();
}

void BattlePassTokenView::Update()
{
    const float position = _scrollView->NormalizedPosition().y;
    // Leaves early while the list stands still.
    if (std::abs(position - _previousPosition) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    // The top is at 1, and the tolerance absorbs small overshoots: 1.0005 still shows the token,
    // 1.01 hides it.
    const bool isPulledPastTop = position > 1.0f + CoordinateTolerance;
    if (isPulledPastTop && _isShown) {
        Hide();
    } else if (!isPulledPastTop && !_isShown) {
        Show();
    }
    _previousPosition = position;
}

void BattlePassTokenView::Hide()
{
    _isShown = false;
    // Both tweens drive the same colour, so the opposite fade must stop before this one starts.
    KillTweens();
    _disappearance = Tweens::To(this, Tweens::ColorOf(_tokenIcon), TransparentWhite, FadeSeconds).Eased(Ease::InCirc);
}

void BattlePassTokenView::Show()
{
    _isShown = true;
    KillTweens();
    _appearance = Tweens::To(this, Tweens::ColorOf(_tokenIcon), Color::White(), FadeSeconds).Eased(Ease::InCirc);
}

void BattlePassTokenView::KillTweens()
{
    _appearance.Kill();
    _disappearance.Kill();
}

}
