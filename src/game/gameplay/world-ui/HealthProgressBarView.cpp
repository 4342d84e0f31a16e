/*
 * Turns health into a share of its maximum and shows it on a slider with two fills. The view model
 * works the share out again at each health change, and the view passes it to the main fill at
 * once. The secondary fill keeps the former value for a short delay, after which the frame update
 * drains it toward the main one.
 */
#include "game/gameplay/world-ui/HealthProgressBarView.h"

#include "game/world/Health.h"
#include "ui-core/animations/TwoFillersSlider.h"

namespace Dustreach::Gameplay {

namespace {
/// Bars a second.
constexpr float SecondaryBarSpeed = 0.5f;
constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.2f;
}

HealthProgressBarViewModel::HealthProgressBarViewModel(IHealth& health)
{
    // A health of 50 out of 200 gives 0.25.
    const auto show = [this, &health] { _healthProgress.SetValue(InverseLerp(0.0f, health.Max(), health.Current())); };
    // The event reports only later changes, so the starting value is set here.
    show();
    health.HealthChanged.Subscribe(this, show);
}

void HealthProgressBarView::Describe(Fields& fields)
{
    fields.Add("slider", _slider);
    fields.Optional("secondaryBarUpdateDelay", _secondaryBarUpdateDelay);
}

void HealthProgressBarView::Init(Ref<HealthProgressBarViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->HealthProgress(), this, &HealthProgressBarView::UpdateHealth);
}

void HealthProgressBarView::UpdateHealth(float progress)
{
    // Must come before the main fill moves, as it reads the old value. A drop from 0.8 to 0.5
    // leaves a trail of 0.3, which drains in about 0.6 seconds once the delay is over. After
    // healing the secondary fill is the lower one, and Update leaves it alone.
    _slider->SetSecondaryValue(_slider->Value());
    _slider->SetValue(progress);
    _nextSecondaryValueUpdateTime = Time::Now() + _secondaryBarUpdateDelay;
}

void HealthProgressBarView::Update()
{
    if (Time::Now() >= _nextSecondaryValueUpdateTime && _slider->SecondaryValue() > _slider->Value()) {
        _slider->SetSecondaryValue(_slider->SecondaryValue() - Time::Delta() * SecondaryBarSpeed);
    }
}

Tween HealthProgressBarView::PlayShowAnimation()
{
    return Fade(1.0f, FadeInSeconds);
}

Tween HealthProgressBarView::PlayHideAnimation()
{
    // Starts from full opacity even if the fade in was cut short.
    return Fade(0.0f, FadeOutSeconds).From(1.0f);
}

}
