#pragma once

#include "engine/animation/Tweens.h"

#include <limits>
#include <optional>

namespace Engine {

/// What stands behind a `Tween` handle: its options, and how far it has come. Only the tweens' own code sees it.
///
/// Any callback may kill or restart any tween. States are freed only between steps, so that is always safe, and a
/// step checks `_interruptions` after calling out to see whether it still has anything to do.
class TweenState {
public:
    enum class Moment { Start, Update, Loop, Complete, Kill };
    enum class Callbacks { Run, Skip };

    TweenState(ActivityOwner owner, Ease defaultEase);
    virtual ~TweenState() = default;

    bool isPaused = false;
    bool isUnscaled = false;
    /// Driven by a sequence instead of a clock.
    bool isNested = false;
    Ease ease;
    float overshoot = DefaultOvershoot;
    float delay = 0.0f;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    std::unique_ptr<Curve> curve;
    std::string id;

    void SetTarget(Object* target);
    [[nodiscard]] bool Targets(Object* target) const;
    void On(Moment moment, Tween::Callback callback);

    [[nodiscard]] bool IsActive() const { return !_isKilled && _owner.IsCurrent() && (!_hasTarget || _target); }
    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && !isPaused && !_isComplete; }
    [[nodiscard]] double Duration() const
    {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + _length * loops;
    }

    void Advance(float seconds);
    /// Shows the tween as it is `elapsed` seconds after it was made, be that ahead or behind.
    void Seek(double elapsed, Callbacks callbacks);
    /// Shows the start again, ready to play once more.
    void Rewind();
    void CompleteAndKill();
    virtual void Kill();

protected:
    /// The length of one loop. Kept rather than asked for, since every step needs it several times.
    [[nodiscard]] double Length() const { return _length; }
    void SetLength(double length) { _length = length; }
    /// Shows the moment `time` of loop number `loop`. In a loop that plays backwards, `time` falls.
    virtual void Show(int loop, double time, Callbacks callbacks) = 0;
    virtual void ShowStart() = 0;

    /// The eased share of a loop that has passed at `time`.
    [[nodiscard]] float Progress(double time) const
    {
        const float share = _length > 0.0 ? static_cast<float>(time / _length) : 1.0f;
        return curve ? curve->Evaluate(share) : Evaluate(ease, share, overshoot);
    }
    [[nodiscard]] bool PlaysBackwards(int loop) const { return loopKind == LoopKind::Yoyo && loop % 2 == 1; }
    [[nodiscard]] int Interruptions() const { return _interruptions; }

private:
    struct Listener {
        Moment moment;
        Tween::Callback callback;
    };

    void ShowEnd(Callbacks callbacks);
    /// Shows the moment `elapsed` of a tween that has started and not reached its end.
    void ShowBetween(double elapsed, Callbacks callbacks);
    /// False when a listener has killed or restarted the tween.
    bool Raise(Moment moment);

    ActivityOwner _owner;
    Handle<Object> _target;
    std::vector<Listener> _listeners;
    /// Double, so that an endless tween is as smooth after hours as at first.
    double _elapsed = 0.0;
    double _length = 0.0;
    int _loopsDone = 0;
    int _interruptions = 0;
    bool _hasTarget = false;
    bool _hasStarted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

/// Moves one property along a straight line, plus an optional detour.
class PropertyTween final : public TweenState {
public:
    PropertyTween(ActivityOwner owner, Ease defaultEase, TweenProperty property, TweenValue end, float seconds);

    bool isRelative = false;
    /// The values are angles, and each takes the shorter way round.
    bool takesShortestTurn = false;
    /// Added to the straight line, by progress; zero at both ends.
    std::function<Vec4(float)> detour;

    void SetStart(TweenValue start);

private:
    void Show(int loop, double time, Callbacks callbacks) override;
    void ShowStart() override;
    void SettleEnds();

    TweenProperty _property;
    std::optional<Vec4> _start;
    Vec4 _end;
    bool _areEndsSettled = false;
};

class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(ActivityOwner owner)
        : TweenState(owner, Ease::Linear)
    {
    }

    /// Where the next appended item starts.
    [[nodiscard]] double End() const { return _end; }
    [[nodiscard]] double LastAppendedAt() const { return _lastAppendedAt; }
    /// Marks the end as the place of the last appended item, and moves it.
    void Extend(double seconds);
    void Insert(double at, std::shared_ptr<TweenState> tween);
    void Insert(double at, Tween::Callback callback);

    void Kill() override;

private:
    static constexpr double BeforeStart = -1.0;

    struct Item {
        double start;
        double end;
        std::shared_ptr<TweenState> tween;
        Tween::Callback callback;
    };

    void Show(int loop, double time, Callbacks callbacks) override;
    void ShowStart() override;
    void Add(Item item);
    void MoveTo(double time, Callbacks callbacks);
    void PlayForwards(double from, double to, Callbacks callbacks);
    void PlayBackwards(double from, double to);
    void RewindItems();

    /// In order of start, so that a tween finds the values that the ones before it have left.
    std::vector<Item> _items;
    double _end = 0.0;
    double _lastAppendedAt = 0.0;
    double _lastItemEnd = 0.0;
    double _cursor = BeforeStart;
    int _shownLoop = 0;
};

}
