/*
 * Makes tweens, keeps their states alive and steps them once a frame. The factories build a
 * `PropertyTween` or a `SequenceTween` and hand it to the `TweenRunner`, which gives back a
 * `Tween` handle. `Punch` and `Shake` work out a list of offsets that `Wobble` plays, while `Jump`
 * adds an arc; both kinds ride on the straight line as its detour. Ending or querying tweens by
 * target or id goes through a search of the runner's list. That list may grow while a step walks
 * it, but shrinks only after the walk.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenState.h"

#include <cmath>

namespace Engine {

namespace {

/// Owns every tween, and steps those that no sequence drives.
class TweenRunner final : public Object {
public:
    TweenRunner() { Frame::On(Phase::Tweens).Subscribe(this, &TweenRunner::Step); }

    // May run in the middle of `Step`, when a callback starts a tween. The vector may then move
    // its pointers, but the walk goes by index and refers to the states themselves, which stay
    // where they are.
    Tween Add(std::shared_ptr<TweenState> tween) { return Tween(_tweens.emplace_back(std::move(tween))); }

    /// A copy, because what is done to one of them may start others.
    template <typename Predicate>
    [[nodiscard]] std::vector<TweenState*> Find(Predicate matches) const
    {
        std::vector<TweenState*> found;
        for (const auto& tween : _tweens) {
            if (tween->IsActive() && matches(*tween)) {
                found.push_back(tween.get());
            }
        }
        return found;
    }

private:
    void Step()
    {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        bool hasEnded = false;
        // Tweens that callbacks start now wait for the next frame: their options are still being set.
        const size_t count = _tweens.size();
        // `next` lives outside the guarded call, so that the walk can resume where a throw cut it
        // short.
        for (size_t next = 0; next < count;) {
            // One guard for the whole walk rather than one for each tween: a tween that throws is killed, or it
            // would fail again in every frame, and the walk goes on after it.
            if (!Guarded([&] { AdvanceFrom(next, count, scaled, unscaled, hasEnded); })) {
                // The increment in `AdvanceFrom` comes after `Advance`, so `next` still points at
                // the tween that threw. Stepping past it here keeps the loop from trying it again.
                _tweens[next++]->Kill();
            }
        }
        if (hasEnded) {
            // Erasing during the walk would shift the indices and free a state whose own callback
            // may still be running. A tween killed after the walk has passed it may stay in the
            // list until a later step, which does no harm since `Find` leaves out inactive ones.
            std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
        }
    }

    /// Advances the tweens from `next` on, and moves `next` past each one before it returns or throws.
    void AdvanceFrom(size_t& next, size_t count, float scaled, float unscaled, bool& hasEnded)
    {
        for (; next < count; ++next) {
            TweenState& tween = *_tweens[next];
            if (!tween.IsActive()) {
                hasEnded = true;
            } else if (!tween.isNested && !tween.isPaused && !tween.IsComplete()) {
                // While scaled time stands still, only the unscaled tweens move on.
                if (const float seconds = tween.isUnscaled ? unscaled : scaled; seconds > 0.0f) {
                    tween.Advance(seconds);
                }
            }
        }
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

TweenRunner& Runner()
{
    return PerRun<TweenRunner>::Get();
}

// The plain pointers stay good while the caller goes through them, even if one tween's callback
// kills another, because `Step` alone removes states.
std::vector<TweenState*> TweensOf(Object* target)
{
    return Runner().Find([target](const TweenState& tween) { return tween.Targets(target); });
}

std::vector<TweenState*> TweensNamed(std::string_view id)
{
    return Runner().Find([id](const TweenState& tween) { return tween.id == id; });
}

/// Leaves the property's value, passes through each offset in turn, and comes back.
Tween Wobble(ActivityOwner owner, TweenProperty property, std::vector<Vec4> offsets, float seconds)
{
    // Rest at both ends makes at least two entries, which the `size() - 2` below relies on.
    offsets.insert(offsets.begin(), Vec4(0.0f));
    offsets.emplace_back(0.0f);
    // An end of zero, taken relative to the start, keeps the straight line still, so that the
    // detour makes the whole movement. The linear ease gives each swing the same time.
    auto tween = std::make_shared<PropertyTween>(owner, Ease::Linear, std::move(property), 0.0f, seconds);
    tween->isRelative = true;
    tween->detour = [offsets = std::move(offsets)](float progress) {
        // With offsets 0, A, 0 and a progress of 0.75, `place` is 1.5: swing 1, half done.
        // `OutQuad` turns that half into 0.75, which leaves a quarter of A.
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At a progress of 1 `place` is the last index, which has no successor. Staying on the
        // last swing with a share of 1 lands exactly on the closing zero.
        const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
        const float share = Evaluate(Ease::OutQuad, place - static_cast<float>(swing));
        return glm::mix(offsets[swing], offsets[swing + 1], share);
    };
    return Runner().Add(std::move(tween));
}

/// The number of turning points, not counting the final return to rest.
int SwingCount(int vibrato, float seconds)
{
    // A vibrato of 10 over 0.5 seconds gives 4 turning points. Very short tweens still get one,
    // which also keeps `FadeAt` from dividing by zero.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
}

float FadeAt(int swing, int swingCount)
{
    // Of 4 swings the strengths are 1, 0.75, 0.5 and 0.25. Zero is left to the return to rest that
    // `Wobble` appends.
    return 1.0f - static_cast<float>(swing) / static_cast<float>(swingCount);
}

/// Scales a direction so that it reaches full length along the axes that shake at all.
Vec4 ShakeOffset(Vec3 direction, Vec3 strength)
{
    // The sign's magnitude is 1 on an axis with strength and 0 on one without. A direction of
    // (0.6, 0, 0.8) with a strength of (2, 0, 0) becomes (1, 0, 0), and so the full 2 rather than
    // 1.2.
    const Vec3 used = direction * glm::abs(glm::sign(strength));
    const float length = glm::length(used);
    // A direction with nothing along the used axes cannot be scaled up, so the strength itself
    // serves as the offset.
    return {length > 0.0f ? used / length * strength : strength, 0.0f};
}

}

TweenProperty TweenProperty::Only(int index) const
{
    // The lambdas copy `get` and `set` instead of holding `this`, since the whole property is
    // often a temporary.
    return {target, [read = get, index] { return read().numbers[index]; },
        [read = get, write = set, index](float number) {
            // Reads the whole value anew at each write, so that changes made to the other axes in
            // the meantime survive.
            TweenValue value = read();
            value.numbers[index] = number;
            write(value);
        }};
}

namespace Tweens {

TweenProperty PositionOf(TweenObject object)
{
    return {
        object.Get(), [object] { return object->Position(); }, [object](Vec3 value) { object->SetPosition(value); }};
}

TweenProperty LocalPositionOf(TweenObject object)
{
    return {object.Get(), [object] { return object->LocalPosition(); },
        [object](Vec3 value) { object->SetLocalPosition(value); }};
}

TweenProperty ScaleOf(TweenObject object)
{
    return {object.Get(), [object] { return object->LocalScale(); },
        [object](Vec3 value) { object->SetLocalScale(value); }};
}

TweenProperty AnglesOf(TweenObject object)
{
    // The rotation is kept as a quaternion, which forgets full turns: 370 degrees can be written,
    // but will not be read back as 370.
    return {object.Get(), [object] { return ToEuler(object->LocalRotation()); },
        [object](Vec3 degrees) { object->SetLocalRotation(FromEuler(degrees)); }};
}

Tween To(ActivityOwner owner, TweenProperty property, TweenValue end, float seconds)
{
    return Runner().Add(std::make_shared<PropertyTween>(owner, Ease::OutQuad, std::move(property), end, seconds));
}

Tween Punch(
    ActivityOwner owner, TweenProperty property, TweenValue strength, float seconds, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec4> offsets;
    for (int swing = 0; swing < count; ++swing) {
        // Even swings go out along `strength`, odd ones back past rest. A strength of 1 with 4
        // swings and an elasticity of 0.5 gives 1, -0.375, 0.5 and -0.125. With an elasticity of 0
        // the odd swings stop at rest.
        const float side = swing % 2 == 0 ? 1.0f : -Clamp01(elasticity);
        offsets.push_back(strength.numbers * side * FadeAt(swing, count));
    }
    return Wobble(owner, std::move(property), std::move(offsets), seconds);
}

Tween Shake(ActivityOwner owner, TweenProperty property, TweenValue strength, float seconds, ShakeOptions options)
{
    const int count = SwingCount(options.vibrato, seconds);
    std::vector<Vec4> offsets;
    Vec3 direction = Random::Cosmetic().OnUnitSphere();
    for (int swing = 0; swing < count; ++swing) {
        const float fade = options.fadesOut ? FadeAt(swing, count) : 1.0f;
        offsets.push_back(ShakeOffset(direction, strength.As<Vec3>()) * fade);
        const float stray = Random::Cosmetic().Range(-options.randomness, options.randomness);
        // Turns straight back, then strays by the random angle about a random axis. With a
        // randomness of 0 the swings alternate along one line.
        direction = AngleAxis(stray, Random::Cosmetic().OnUnitSphere()) * -direction;
    }
    return Wobble(owner, std::move(property), std::move(offsets), seconds);
}

Tween Jump(ActivityOwner owner, TweenProperty property, TweenValue end, float height, float seconds, int hops)
{
    auto tween = std::make_shared<PropertyTween>(owner, Ease::Linear, std::move(property), end, seconds);
    tween->detour = [height, hops](float progress) {
        // Each hop runs from 0 to 1 in its share of the progress. With 2 hops, a progress of 0.25
        // is the top of the first, where 4 * 0.5 * 0.5 gives the full height, and 0.5 touches the
        // line again. The end falls on a whole number, so the arc adds nothing there.
        const float share = glm::fract(progress * static_cast<float>(hops));
        return Vec4(0.0f, 4.0f * height * share * (1.0f - share), 0.0f, 0.0f);
    };
    return Runner().Add(std::move(tween));
}

Tween Move(ActivityOwner owner, TweenObject object, Vec3 position, float seconds)
{
    return To(owner, PositionOf(object), position, seconds);
}

Tween MoveLocal(ActivityOwner owner, TweenObject object, Vec3 localPosition, float seconds)
{
    return To(owner, LocalPositionOf(object), localPosition, seconds);
}

Tween Scale(ActivityOwner owner, TweenObject object, TweenValue scale, float seconds)
{
    return To(owner, ScaleOf(object), scale, seconds);
}

Tween Rotate(ActivityOwner owner, TweenObject object, Vec3 degrees, float seconds)
{
    // Built here rather than through `To`, because the option is set on the state before it
    // becomes a handle. From 350 to 10 degrees it turns 20 forwards, not 340 back.
    auto tween = std::make_shared<PropertyTween>(owner, Ease::OutQuad, AnglesOf(object), degrees, seconds);
    tween->takesShortestTurn = true;
    return Runner().Add(std::move(tween));
}

Tween RotateBy(ActivityOwner owner, TweenObject object, Vec3 degrees, float seconds)
{
    return To(owner, AnglesOf(object), degrees, seconds).Relative();
}

Tween Sequence(ActivityOwner owner)
{
    return Runner().Add(std::make_shared<SequenceTween>(owner));
}

void Kill(TweenTarget target)
{
    // The call is virtual, so a sequence found here runs its own `Kill`.
    std::ranges::for_each(TweensOf(target.Get()), &TweenState::Kill);
}

void CompleteAndKill(TweenTarget target)
{
    std::ranges::for_each(TweensOf(target.Get()), &TweenState::CompleteAndKill);
}

void Kill(std::string_view id)
{
    std::ranges::for_each(TweensNamed(id), &TweenState::Kill);
}

bool IsPlaying(std::string_view id)
{
    // A paused or completed tween does not count, even though `Find` returns it.
    return std::ranges::any_of(TweensNamed(id), &TweenState::IsPlaying);
}

bool IsPlaying(TweenTarget target)
{
    return std::ranges::any_of(TweensOf(target.Get()), &TweenState::IsPlaying);
}

}

}
