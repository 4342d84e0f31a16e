#pragma once

#include "engine/animation/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class TweenState;

/// What a tween moves: up to four numbers. One number stands for all of them, so `1.0f` is also a uniform scale.
struct TweenValue {
    TweenValue(float all = 0.0f)
        : numbers(all)
    {
    }
    TweenValue(Vec2 vector)
        : numbers(vector, 0.0f, 0.0f)
    {
    }
    TweenValue(Vec3 vector)
        : numbers(vector, 0.0f)
    {
    }
    TweenValue(Color color)
        : numbers(color.Rgba())
    {
    }
    explicit TweenValue(Vec4 values)
        : numbers(values)
    {
    }

    /// `T` is float, `Vec2`, `Vec3` or `Color`.
    template <typename T>
    [[nodiscard]] T As() const
    {
        if constexpr (std::is_same_v<T, float>) {
            return numbers.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return Color{numbers.r, numbers.g, numbers.b, numbers.a};
        } else {
            return T(numbers);
        }
    }

    Vec4 numbers;
};

enum class LoopKind {
    Restart,     ///< Every loop plays from the start.
    Yoyo,        ///< Every second loop plays backwards; there and back is two loops.
    Incremental, ///< Every loop goes on from where the last one ended.
};

/// A handle to an animation made by `Tweens`. Copy it freely: dropping it does not stop the animation, and every
/// call on an empty or finished one does nothing.
///
///     _pulse.Kill();
///     _pulse = Tweens::Scale(this, icon, 1.15f, 0.1f).Eased(Ease::OutSine).Loops(4, LoopKind::Yoyo).Unscaled();
///
/// A tween takes its first step in the next tween phase, so set its options at once. It ends, silently, with its
/// owner or its target. `co_await tween` waits until it has completed or been killed.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state)
        : _state(std::move(state))
    {
    }

    /// The default is `OutQuad`; for sequences, punches, shakes and jumps it is `Linear`.
    Tween Eased(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Eased(Curve curve) const;
    /// Waits once, before the first loop.
    Tween Delayed(float seconds) const;
    /// Plays `count` times in all, or `Forever`.
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Follows the unscaled clock, and so plays while the game is paused.
    Tween Unscaled(bool isUnscaled = true) const;
    /// Jumps to this value now and starts from it. Otherwise the start is whatever it finds after its delay.
    Tween From(TweenValue start) const;
    /// Takes the end value as an offset from the start.
    Tween Relative() const;
    /// Names it for `Tweens::Kill(id)` and `Tweens::IsPlaying(id)`.
    Tween Named(std::string id) const;
    /// Sets the object whose `Tweens::Kill(target)` ends it. A tween of a property already has that property's.
    Tween Targeting(Object* target) const;

    // Callbacks add up, and run in the order given.

    /// Before the first step, after the delay.
    Tween OnStart(Callback callback) const;
    /// After every step.
    Tween OnUpdate(Callback callback) const;
    /// At the end of every loop.
    Tween OnLoop(Callback callback) const;
    /// At the end of the last loop.
    Tween OnComplete(Callback callback) const;
    /// When it is killed, which completing also does.
    Tween OnKill(Callback callback) const;

    // Building a `Tweens::Sequence`. What is added belongs to the sequence and follows its clock; give it its
    // delay and loops before adding it. Sequences nest.

    /// Starts at the end of the sequence so far.
    Tween Append(const Tween& item) const;
    /// Starts together with whatever was appended last, be it a tween, a callback or an interval.
    Tween Join(const Tween& item) const;
    Tween Insert(float atSeconds, const Tween& item) const;
    /// Moves the end. A negative interval makes the next item overlap the last.
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float atSeconds, Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Stops it where it stands.
    void Kill() const;
    /// Jumps to the end, runs `OnComplete` and kills it. An endless tween ends where it began. The callbacks
    /// between a sequence's items are skipped.
    void CompleteAndKill() const;

    /// Neither killed nor ended; it may be paused.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    /// The delay and all loops, in seconds; infinite when endless.
    [[nodiscard]] float Duration() const;

    /// What `co_await` waits for: it has completed, or is no longer active.
    [[nodiscard]] bool IsDone() const;

private:
    /// Empty once the tween is over.
    [[nodiscard]] std::shared_ptr<TweenState> State() const;
    template <typename Kind = TweenState, typename Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

class TweenWait final : public Wait {
public:
    explicit TweenWait(Tween tween)
        : _tween(std::move(tween))
    {
    }

    [[nodiscard]] bool IsOver() const override { return _tween.IsDone(); }
    bool await_ready() const { return IsOver(); }

private:
    Tween _tween;
};

inline TweenWait operator co_await(Tween tween)
{
    return TweenWait(std::move(tween));
}

}
