/*
 * Subscribes widget setters to view model properties, with the view as the subscriber. Handlers
 * capture the widget and not the binder, so a binder may be short-lived, while the widgets must
 * last as long as the subscriptions.
 */
#include "game/ui/PartBinder.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

constexpr float PopSeconds = 0.35f;

}

void PartBinder::Active(const IReactiveProperty<bool>& isShown, SceneObject& part) const
{
    _observer.Subscribe(isShown, &_view, [&part](bool isActive) { part.SetActive(isActive); });
}

void PartBinder::Popping(const IReactiveProperty<bool>& isShown, SceneObject& part) const
{
    _observer.Subscribe(isShown, &_view, [view = &_view, &part](bool isActive) {
        part.SetActive(isActive);
        if (isActive) {
            // An earlier pop may still be running, and two tweens would both set the scale.
            Tweens::Kill(part);
            // Grows from 0 to 1 in 0.35 s; `OutBack` passes 1 shortly before it settles. Hiding
            // has no tween.
            Tweens::Scale(view, part, 1.0f, PopSeconds).From(0.0f).Eased(Ease::OutBack);
        }
    });
}

void PartBinder::Label(const IReactiveProperty<std::string>& text, Text& label) const
{
    _observer.Subscribe(text, &_view, [&label](const std::string& value) { label.SetText(value); });
}

void PartBinder::Tint(const IReactiveProperty<Color>& color, Text& label) const
{
    _observer.Subscribe(color, &_view, [&label](Color value) { label.SetColor(value); });
}

void PartBinder::Fill(const IReactiveProperty<float>& amount, Image& image) const
{
    _observer.Subscribe(amount, &_view, [&image](float value) { image.SetFillAmount(value); });
}

}
