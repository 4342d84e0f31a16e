/*
 * Keeps a flag and two scene objects in step, with one shown for on and the other for off.
 */
#include "ui-core/buttons/UIToggle.h"

#include "ui-core/buttons/UITogglesGroup.h"

namespace Orvo::UI {

void UIToggle::Describe(Engine::Fields& fields)
{
    fields.Optional("isOn", _isOn);
    fields.Add("onState", _onState);
    fields.Add("offState", _offState);
    UIButton::Describe(fields);
}

void UIToggle::SetIsOn(bool isOn)
{
    const bool wasOn = std::exchange(_isOn, isOn);
    _onState->SetActive(isOn);
    _offState->SetActive(!isOn);
    if (isOn != wasOn) {
        Toggled.Raise(isOn);
    }
}

void UIToggle::OnCreate()
{
    UIButton::OnCreate();
    OnClick.Subscribe(this, &UIToggle::HandleClick);
    // Brings both objects in line with the described flag; the value stays the same, so Toggled is
    // silent.
    SetIsOn(_isOn);
}

void UIToggle::HandleClick()
{
    if (!_togglesGroup) {
        SetIsOn(!_isOn);
    }
}

}
