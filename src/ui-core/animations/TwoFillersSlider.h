#pragma once

#include "engine/widgets/Slider.h"

namespace Dustreach::UI {

/// A bar with a second fill that can trail the first, as a health bar shows a fresh wound. Both go from 0 to 1.
class TwoFillersSlider final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Add("slider", _slider);
        fields.Add("secondaryFillRect", _secondaryFillRect);
    }

    [[nodiscard]] float Value() const { return _slider->Value(); }
    void SetValue(float value) { _slider->SetValue(value); }
    [[nodiscard]] float SecondaryValue() const { return _secondaryFillRect->AnchorMax().x; }
    void SetSecondaryValue(float value)
    {
        _secondaryFillRect->SetAnchorMax({value, _secondaryFillRect->AnchorMax().y});
        _secondaryFillRect->SetAnchoredPosition(Engine::Vec2(0.0f));
    }

private:
    void OnDisable() override { SetSecondaryValue(Value()); }

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::RectTransform> _secondaryFillRect;
};

}
