/*
 * Draws a ring that turns, grows towards its range and blends between colours. The setters change
 * the targets, and Update moves the drawn values after them frame by frame, handing the result to
 * the LineRenderer.
 */
#include "game/gameplay/combat/RangeIndicator.h"

#include "engine/render/LineRenderer.h"

namespace Dustreach::Gameplay {

namespace {

/// The share of the way to a new range that is made up in a second.
constexpr float GrowthRate = 6.0f;
/// A smaller ring is drawn fainter and thinner.
constexpr float FullRadius = 0.5f;
constexpr float FullWidthFactor = 1.5f;

}

void RangeIndicator::Describe(Fields& fields)
{
    fields.Optional("range", _range).AtLeast(0.0);
    fields.Optional("width", _width).AtLeast(0.0);
    fields.Optional("compensateWidth", _compensateWidth);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("resolution", _resolution).AtLeast(3);
}

void RangeIndicator::Show(bool isVisible)
{
    _isVisible = isVisible;
    UpdateColor();
}

void RangeIndicator::SetEnemyStatus(bool isEnemyInRange)
{
    _isEnemyInRange = isEnemyInRange;
    UpdateColor();
}

void RangeIndicator::UpdateColor()
{
    Color color = _isEnemyInRange ? EnemyInRangeColor : EnemyOutOfRangeColor;
    color.a = _isVisible ? color.a : 0.0f;
    // The blend restarts when the target really changes, so repeating the same status each frame
    // does not hold it back.
    if (std::exchange(_targetColor, color) != color) {
        _blendSeconds = 0.0f;
    }
}

void RangeIndicator::Update()
{
    _angle = Repeat(_angle + _rotationSpeed * Time::Delta(), 360.0f);
    Host().SetRotation(AngleAxis(_angle, Axis::Up));

    // A hidden ring is still drawn for a second, while its alpha blends to 0. After that Redraw is
    // skipped, and the drawn range stands still until the ring is shown again.
    const bool hasFadedOut = !_isVisible && _blendSeconds >= 1.0f;
    Host().Get<LineRenderer>().SetEnabled(!hasFadedOut);
    if (!hasFadedOut) {
        Redraw();
    }
}

void RangeIndicator::Redraw()
{
    _drawnRange = Lerp(_drawnRange, _range, GrowthRate * Time::Delta());
    // With a range of 5 and a width of 0.1 the middle of the line lies at 4.95.
    const float radius = _drawnRange - (_compensateWidth ? _width / 2.0f : 0.0f);
    // A radius of 0.25 gives a strength of 0.5: half the alpha and 1.25 times the width.
    const float strength = Clamp01(radius / FullRadius);
    _blendSeconds += Time::Delta();
    _drawnColor = Lerp(_drawnColor, _targetColor, _blendSeconds);

    std::vector<Vec3> points(_resolution);
    for (int index = 0; index < _resolution; ++index) {
        const float angle = 2.0f * Pi * static_cast<float>(index) / static_cast<float>(_resolution);
        points[index] = radius * Vec3(std::cos(angle), 0.0f, std::sin(angle));
    }
    Color color = _drawnColor;
    color.a *= strength;

    auto& line = Host().Get<LineRenderer>();
    line.SetPoints(points);
    line.SetWidth(_width * Lerp(1.0f, FullWidthFactor, strength));
    line.SetGradient({{color}});
}

}
