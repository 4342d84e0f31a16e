#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

/// A value between two limits, shown from left to right by a fill that stretches and a handle that slides, each across
/// its own parent.
class Slider final : public Widget, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// Raised for every change, be it by the finger, by `SetValue` or by a new range.
    Event<float> ValueChanged;

    [[nodiscard]] float Value() const { return _value; }
    [[nodiscard]] float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetValue(float value);
    void SetValueSilently(float value);
    void SetMaxValue(float max) { SetRange(_min, max); }
    void SetRange(float min, float max);
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

private:
    void OnEnable() override { SetValueSilently(_value); }
    [[nodiscard]] bool WaitsForDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    bool _hasWholeNumbers = false;
    bool _isInteractable = true;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

}
