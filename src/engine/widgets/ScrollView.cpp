/*
 * Moves the content by setting its anchored position within `Travel`, which is worked out afresh
 * from the sizes of content and viewport whenever it is needed. Drags, the wheel and normalized
 * positions move it at once. `LateUpdate` then measures the speed while a finger holds the
 * content, or coasts and springs back when none does, and reports movement from whatever source.
 * The content needs a parent with a rectangle, as that is the viewport.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/widgets/LayoutPass.h"

namespace Engine {

namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
/// In units a second.
constexpr float StoppingSpeed = 4.0f;
/// How quickly the speed follows the finger's, how quickly an overstretch closes, and how hard it brakes, per second.
constexpr float SpeedResponse = 20.0f;
constexpr float SpringRate = 12.0f;
constexpr float BrakeRate = 30.0f;
// An overstretch this small is closed at once, as easing alone would never quite finish.
constexpr float RestDistance = 0.1f;
constexpr float RubberGive = 0.55f;
constexpr float UnitsPerNotch = 140.0f;

/// Gives less and less, and never as much as the viewport.
float Rubber(float pull, float viewport)
{
    // In a viewport of 1000, a pull of 100 gives about 52 and one of 1000 about 355. The sign of
    // the pull is kept.
    return pull * RubberGive * viewport / (std::abs(pull) * RubberGive + viewport);
}

}

void ScrollView::Describe(Fields& fields)
{
    fields.Add("content", _content);
    fields.Optional("horizontal", _scrolls[AxisX]);
    fields.Optional("vertical", _scrolls[AxisY]);
    fields.Optional("elastic", _isElastic);
    fields.Optional("inertia", _hasInertia);
}

LayoutSize ScrollView::Measure(LayoutAxis axis) const
{
    // Across, the view's own rectangle decides; along, it may be any size short of what its content needs.
    if (!_scrolls[axis]) {
        return {};
    }
    // A view of 400 with a viewport of 380 has margins of 20, so content that prefers 900 asks for
    // 920.
    const float margins = Transform().Size()[axis] - Viewport().Size()[axis];
    return {0.0f, MeasureContent(*_content, axis).preferred + margins};
}

Rect ScrollView::Travel() const
{
    const SceneObject& object = _content->Host();
    const Rect view = Viewport().LocalRect();
    // Content smaller than the viewport counts as just as large, which leaves it no room to
    // travel.
    const Vec2 size = glm::max(_content->Size() * Vec2(object.LocalScale()), view.Size());
    const Vec2 anchorPoint = Vec2(object.LocalPosition()) - _content->AnchoredPosition();
    // Here the content's left and bottom edges meet the viewport's. With a view from -150 to 150
    // and content 1000 high, hung by its top from the view's top, this is 700, and the travel runs
    // from 0 to 700.
    const Vec2 atStart = view.min + size * _content->Pivot() - anchorPoint;
    return {atStart - (size - view.Size()), atStart};
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect travel = Travel();
    // Counted back from the maximum, because the content moves against the view: in that travel,
    // position 0 is 1, the top. An axis without travel answers 0.
    const Vec2 moved = travel.max - _content->AnchoredPosition();
    const Vec2 range = travel.Size();
    return {range.x > 0.0f ? moved.x / range.x : 0.0f, range.y > 0.0f ? moved.y / range.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        if (_scrolls[axis]) {
            SetNormalizedPosition(axis, position[axis]);
        }
    }
}

void ScrollView::SetNormalizedPosition(LayoutAxis axis, float position)
{
    // The content may just have been filled.
    LayoutPass::Get().Flush();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] = Travel().At(Vec2(1.0f - position))[axis];
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _isDragging = IsActiveAndEnabled();
    // Measured from where the finger was before this move, so that the `OnDrag` that follows
    // carries the move out in full.
    _grip = _content->AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_isDragging) {
        return;
    }
    const Rect travel = Travel();
    // Goes by the grip rather than adding up deltas, so nothing is lost while the content is held
    // at an end.
    const Vec2 wanted = Viewport().ScreenToLocal(event.position) + _grip;
    const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
    Vec2 position = _content->AnchoredPosition();
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        if (_scrolls[axis]) {
            const float pull = wanted[axis] - allowed[axis];
            position[axis] = allowed[axis] + (_isElastic ? Rubber(pull, Viewport().Size()[axis]) : 0.0f);
        }
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnWheel(Vec2 notches)
{
    const LayoutAxis axis = _scrolls[AxisY] ? AxisY : AxisX;
    if (_scrolls[axis]) {
        const Rect travel = Travel();
        // A notch up lowers the content by 140 and shows what is above. In a view that scrolls
        // only sideways, the same notch moves the content right, towards its left end.
        const float step = UnitsPerNotch * (axis == AxisY ? -notches.y : notches.y - notches.x);
        Vec2 position = _content->AnchoredPosition();
        position[axis] = std::clamp(position[axis] + step, travel.min[axis], travel.max[axis]);
        _content->SetAnchoredPosition(position);
        StopMovement();
    }
}

void ScrollView::OnDisable()
{
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!_isDragging) {
        Coast(seconds);
    } else if (_hasInertia && seconds > 0.0f) {
        // At 60 frames a second this goes a third of the way to the newest speed, so one jerky
        // frame doesn't decide the coasting. `_lastPosition` still holds the previous frame's
        // position, being renewed only below.
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * SpeedResponse);
    }
    if (const Vec2 position = _content->AnchoredPosition(); std::exchange(_lastPosition, position) != position) {
        Scrolled.Raise(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds)
{
    // A waiting layout could still change the sizes that the travel depends on.
    LayoutPass::Get().Flush();
    const Rect travel = Travel();
    Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        if (!_scrolls[axis]) {
            continue;
        }
        const float allowed = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
        const float stretch = position[axis] - allowed;
        const bool springs = _isElastic && std::abs(stretch) > RestDistance;
        // The exponential makes the spring independent of the frame rate: over a sixtieth of a
        // second, a stretch of 50 shrinks to about 41.
        position[axis] = allowed + (springs ? stretch * std::exp(-SpringRate * seconds) : 0.0f);
        _velocity[axis] *= stretch != 0.0f ? std::exp(-BrakeRate * seconds) : std::pow(SpeedKeptPerSecond, seconds);
    }
    // Ends the coasting only; an overstretch goes on closing, as that needs no speed.
    if (glm::length(_velocity) < StoppingSpeed) {
        StopMovement();
    }
    _content->SetAnchoredPosition(position);
}

}
