/*
 * Implements the tween handle as a thin layer over a shared state that it does not own. Options
 * and commands go through `With`, which finds the live state, checks its kind, applies the change
 * and returns a copy of the handle for chaining. On an empty or finished handle the change is
 * skipped, and the queries answer as for a tween that is over.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

#include <stdexcept>

namespace Engine {

using Moment = TweenState::Moment;

std::shared_ptr<TweenState> Tween::State() const
{
    // Someone may still hold a state that is over, so a successful lock is not enough.
    auto state = _state.lock();
    return state && state->IsActive() ? state : nullptr;
}

// Asking the wrong kind, such as `Append` on a tween of a property, throws while the tween is
// active. Once it is over, the same call passes silently.
template <typename Kind, typename Change>
Tween Tween::With(Change change) const
{
    // Copied first: a callback that the change sets off may overwrite this very handle.
    Tween self = *this;
    // The shared pointer is held during the change, so the state outlives a callback that drops it
    // elsewhere.
    if (const auto state = State()) {
        auto* kind = dynamic_cast<Kind*>(state.get());
        if (!kind) {
            throw std::logic_error("Only a sequence takes items, and only a tween of a property takes values.");
        }
        change(*kind);
    }
    return self;
}

Tween Tween::Eased(Ease ease, float overshoot) const
{
    return With([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
        // The last call to `Eased` counts, so a curve from an earlier one must go.
        state.curve.reset();
    });
}

Tween Tween::Eased(Curve curve) const
{
    return With([&](TweenState& state) { state.curve = std::make_unique<Curve>(std::move(curve)); });
}

Tween Tween::Delayed(float seconds) const
{
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopKind kind) const
{
    return With([&](TweenState& state) {
        // Zero counts as one, since the last loop is found as `loops - 1`. `Forever` passes
        // through unchanged.
        state.loops = count == 0 ? 1 : count;
        state.loopKind = kind;
    });
}

Tween Tween::Unscaled(bool isUnscaled) const
{
    return With([&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::From(TweenValue start) const
{
    return With<PropertyTween>([&](PropertyTween& state) { state.SetStart(start); });
}

Tween Tween::Relative() const
{
    return With<PropertyTween>([](PropertyTween& state) { state.isRelative = true; });
}

Tween Tween::Named(std::string id) const
{
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::Targeting(Object* target) const
{
    return With([&](TweenState& state) { state.SetTarget(target); });
}

Tween Tween::OnStart(Callback callback) const
{
    return With([&](TweenState& state) { state.On(Moment::Start, std::move(callback)); });
}

Tween Tween::OnUpdate(Callback callback) const
{
    return With([&](TweenState& state) { state.On(Moment::Update, std::move(callback)); });
}

Tween Tween::OnLoop(Callback callback) const
{
    return With([&](TweenState& state) { state.On(Moment::Loop, std::move(callback)); });
}

Tween Tween::OnComplete(Callback callback) const
{
    return With([&](TweenState& state) { state.On(Moment::Complete, std::move(callback)); });
}

Tween Tween::OnKill(Callback callback) const
{
    return With([&](TweenState& state) { state.On(Moment::Kill, std::move(callback)); });
}

Tween Tween::Append(const Tween& item) const
{
    // The empty interval moves the mark that `Join` uses to the current end. In a sequence that
    // ends at 2 seconds the item starts at 2, and a `Join` after it starts there too.
    return AppendInterval(0.0f).Join(item);
}

Tween Tween::Join(const Tween& item) const
{
    return With<SequenceTween>([&](SequenceTween& sequence) {
        // An item that is already over is left out, and the sequence stays as it was.
        if (auto state = item.State()) {
            sequence.Insert(sequence.LastAppendedAt(), std::move(state));
        }
    });
}

Tween Tween::Insert(float atSeconds, const Tween& item) const
{
    return With<SequenceTween>([&](SequenceTween& sequence) {
        if (auto state = item.State()) {
            sequence.Insert(std::max(atSeconds, 0.0f), std::move(state));
        }
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    return With<SequenceTween>([&](SequenceTween& sequence) { sequence.Extend(seconds); });
}

Tween Tween::AppendCallback(Callback callback) const
{
    return With<SequenceTween>([&](SequenceTween& sequence) {
        // Moves the mark as `Append` does, so that a following `Join` starts together with the
        // callback.
        sequence.Extend(0.0);
        sequence.Insert(sequence.End(), std::move(callback));
    });
}

Tween Tween::InsertCallback(float atSeconds, Callback callback) const
{
    return With<SequenceTween>(
        [&](SequenceTween& sequence) { sequence.Insert(std::max(atSeconds, 0.0f), std::move(callback)); });
}

Tween Tween::Pause() const
{
    return With([](TweenState& state) { state.isPaused = true; });
}

Tween Tween::Play() const
{
    return With([](TweenState& state) { state.isPaused = false; });
}

void Tween::Kill() const
{
    With([](TweenState& state) { state.Kill(); });
}

void Tween::CompleteAndKill() const
{
    With([](TweenState& state) { state.CompleteAndKill(); });
}

bool Tween::IsActive() const
{
    return State() != nullptr;
}

bool Tween::IsPlaying() const
{
    const auto state = State();
    return state && state->IsPlaying();
}

bool Tween::IsDone() const
{
    const auto state = State();
    // A tween inside a sequence stays active after its end, so that it can be rewound; being
    // complete has to count as well. An empty handle is done, and waiting for it ends at once.
    return !state || state->IsComplete();
}

float Tween::Duration() const
{
    const auto state = State();
    return state ? static_cast<float>(state->Duration()) : 0.0f;
}

}
