/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Presses and drags both arrive in `OnDrag`, which turns the finger's place on the track into a
 * value.
 */
#include "engine/widgets/Slider.h"

namespace Engine {

void Slider::Describe(Fields& fields)
{
    fields.Optional("value", _value);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("wholeNumbers", _hasWholeNumbers);
    fields.Optional("interactable", _isInteractable);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

// The lower limit is applied last and wins: with limits 5 and 1, every number becomes 5.
void Slider::SetValueSilently(float value)
{
    // Limits are set one at a time, so for a moment they may be crossed.
    _value = std::max(_min, std::min(_hasWholeNumbers ? std::nearbyint(value) : value, _max));
    const float share = NormalizedValue();
    if (_fill) {
        _fill->SetAnchorMax({share, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    }
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    // Fits the old value into the new range: 7 becomes 4 when the maximum drops to 4, and
    // listeners hear of it.
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (_isInteractable) {
        const RectTransform& track = _handle ? *_handle->Parent() : Transform();
        const Rect span = track.LocalRect();
        // On a track from -100 to 100, a finger at 50 is at 0.75, which is 7.5 between 0 and 10.
        SetValue(Lerp(_min, _max, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(event.position).x)));
    }
}

}
