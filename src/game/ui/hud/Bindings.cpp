/*
 * Keeps a widget's active flag, text or fill in step with a reactive property, by subscribing a
 * small setter in the view's name. The setter captures the widget by reference and neither owns it
 * nor checks that it still exists.
 */
#include "game/ui/hud/Bindings.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Dustreach::UI {

void BindActive(
    IReactivePropertyObserver& observer, const IReactiveProperty<bool>& isActive, Object* view, SceneObject& object)
{
    observer.Subscribe(isActive, view, [&object](bool value) { object.SetActive(value); });
}

void BindText(
    IReactivePropertyObserver& observer, const IReactiveProperty<std::string>& text, Object* view, Text& label)
{
    observer.Subscribe(text, view, [&label](const std::string& value) { label.SetText(value); });
}

void BindFill(IReactivePropertyObserver& observer, const IReactiveProperty<float>& amount, Object* view, Image& image)
{
    observer.Subscribe(amount, view, [&image](float value) { image.SetFillAmount(value); });
}

}
