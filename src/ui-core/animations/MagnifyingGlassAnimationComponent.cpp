/*
 * Builds one endless tween sequence that leads the glass round a circle in short straight moves.
 * The two public styles differ in pace, in radius and in whether a jolt and a rest follow the
 * circle. The parent's size is read once, when a loop is created, so a later resize shows only in
 * the next loop.
 */
#include "ui-core/animations/MagnifyingGlassAnimationComponent.h"

#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr int CircleSteps = 12;
constexpr float PunchStrength = 0.1f;
constexpr float PunchSeconds = 0.3f;
constexpr float ShortestRest = 0.02f;
constexpr float LongestRest = 0.12f;

}

struct MagnifyingGlassAnimationComponent::LoopStyle {
    bool hasPunch;
    float stepSeconds;
    /// The larger, the smaller the circle.
    float radiusScale;
};

void MagnifyingGlassAnimationComponent::Describe(Fields& fields)
{
    fields.Add("magnifyingGlassRect", _magnifyingGlassRect);
    fields.Add("parentRect", _parentRect);
}

void MagnifyingGlassAnimationComponent::CreateStylizedAnimation()
{
    CreateMagnifyAnimationLoop({.hasPunch = true, .stepSeconds = 0.2f, .radiusScale = 5.5f});
}

void MagnifyingGlassAnimationComponent::CreateIdleAnimation()
{
    CreateMagnifyAnimationLoop({.hasPunch = false, .stepSeconds = 0.37f, .radiusScale = 16.0f});
}

void MagnifyingGlassAnimationComponent::CreateMagnifyAnimationLoop(const LoopStyle& style)
{
    // Killing the old loop sends the glass to that loop's start, so this has to come before the
    // new position is set.
    Kill();
    const float radius = (_parentRect->Width() + _parentRect->Height() * 0.5f) / style.radiusScale;
    const auto returnToStart = [this, radius] { _magnifyingGlassRect->SetAnchoredPosition({radius, 0.0f}); };
    SceneObject& glass = _magnifyingGlassRect->Host();
    // A loop killed in the middle of its punch could leave the glass swollen.
    glass.SetLocalScale(1.0f);
    returnToStart();

    _magnifyingSequence = Tweens::Sequence(this).Loops(Tween::Forever).Eased(Ease::InOutSine).OnKill(returnToStart);
    // Thirteen moves: steps 12 and 0 both give angle 0, so the first holds the glass at its start
    // and the last closes the circle. Step 11 lies at 330 degrees.
    for (int step = CircleSteps; step >= 0; --step) {
        const float angle = 2.0f * Pi * static_cast<float>(step % CircleSteps) / CircleSteps;
        const Vec2 point = radius * Vec2(std::cos(angle), std::sin(angle));
        _magnifyingSequence.Append(
            Tweens::MoveAnchored(this, _magnifyingGlassRect, point, style.stepSeconds).Eased(Ease::Linear));
    }
    if (style.hasPunch) {
        // Drawn once, while the sequence is built, so every repetition of this loop rests equally
        // long.
        _magnifyingSequence.Append(Tweens::Punch(this, Tweens::ScaleOf(glass), PunchStrength, PunchSeconds))
            .AppendInterval(Random::Range(ShortestRest, LongestRest));
    }
}

}
