#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

// The commonest ways in which a view follows a property. The widget must live as long as the view.

void BindActive(
    IReactivePropertyObserver& observer, const IReactiveProperty<bool>& isActive, Object* view, SceneObject& object);
void BindText(
    IReactivePropertyObserver& observer, const IReactiveProperty<std::string>& text, Object* view, Text& label);
void BindFill(IReactivePropertyObserver& observer, const IReactiveProperty<float>& amount, Object* view, Image& image);

}
