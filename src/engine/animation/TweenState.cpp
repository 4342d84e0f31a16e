/*
 * Turns elapsed time into shown values. `Advance` and `Seek` take the time, `ShowBetween` and
 * `ShowEnd` turn it into a loop and a time within that loop, and the virtual `Show` either writes
 * a property or seeks the items of a sequence, which may be sequences themselves. Callbacks may
 * kill or rewind the tween in the middle of a step. `Kill` and `Rewind` therefore raise
 * `_interruptions`, and code that has run callbacks compares the count and returns if it changed.
 */
#include "engine/animation/TweenState.h"

#include <cmath>
#include <limits>
#include <ranges>

namespace Engine {

namespace {

/// A component stands for its scene object, so one `Kill` ends an object's moves and its widgets' fades alike.
Object* IdentityOf(Object* target)
{
    auto* component = dynamic_cast<Component*>(target);
    return component ? &component->Host() : target;
}

}

TweenState::TweenState(ActivityOwner owner, Ease defaultEase)
    : ease(defaultEase)
    , _owner(std::move(owner))
{
}

void TweenState::SetTarget(Object* target)
{
    _target = target;
    // Kept apart from the target itself, so that one that has died can be told from one that was
    // never given.
    _hasTarget = target != nullptr;
}

bool TweenState::Targets(Object* target) const
{
    return _target && IdentityOf(_target.Get()) == IdentityOf(target);
}

void TweenState::On(Moment moment, Tween::Callback callback)
{
    // Empty callbacks are dropped, which also keeps the quick path in `Advance` open.
    if (callback) {
        _listeners.push_back({moment, std::move(callback)});
    }
}

void TweenState::Seek(double elapsed, Callbacks callbacks)
{
    _elapsed = elapsed;
    const bool notifies = callbacks == Callbacks::Run && !_listeners.empty();
    if (!_hasStarted) {
        // Still waiting: the time is stored, but nothing is shown and the start value is not read
        // yet.
        if (elapsed < delay) {
            return;
        }
        _hasStarted = true;
        if (notifies && !Raise(Moment::Start)) {
            return;
        }
    }

    const int interruptions = _interruptions;
    const int loopsDoneBefore = _loopsDone;
    const bool hasReachedEnd = elapsed >= Duration();
    if (hasReachedEnd) {
        ShowEnd(callbacks);
    } else {
        ShowBetween(elapsed, callbacks);
    }
    if (_interruptions != interruptions) {
        return;
    }
    // A long step over several loops raises `Loop` once. At the end the order is `Update`, `Loop`,
    // `Complete`, then `Kill`.
    if (notifies && (!Raise(Moment::Update) || (_loopsDone > loopsDoneBefore && !Raise(Moment::Loop)))) {
        return;
    }

    _isComplete = hasReachedEnd;
    // A nested tween is not killed at its end, because its sequence may loop and `RewindItems`
    // passes over inactive items.
    if (_isComplete && (!notifies || Raise(Moment::Complete)) && !isNested) {
        Kill();
    }
}

void TweenState::Advance(float seconds)
{
    const double elapsed = _elapsed + seconds;
    // Most steps, by far: nobody to tell, and no end to reach, so the step only has to show the new moment.
    if (_hasStarted && _listeners.empty() && elapsed < Duration()) {
        _elapsed = elapsed;
        ShowBetween(elapsed, Callbacks::Run);
    } else {
        Seek(elapsed, Callbacks::Run);
    }
}

// With a delay of 1 and a length of 2, an elapsed time of 4.5 leaves 3.5, which is loop 1 at 1.5;
// played backwards, that loop shows 0.5. Times before the delay's end count as the start.
void TweenState::ShowBetween(double elapsed, Callbacks callbacks)
{
    const double length = Length();
    double time = std::max(elapsed - delay, 0.0);
    _loopsDone = 0;
    if (time >= length && length > 0.0) {
        _loopsDone = static_cast<int>(time / length);
        time = std::max(time - _loopsDone * length, 0.0);
    }
    Show(_loopsDone, PlaysBackwards(_loopsDone) ? length - time : time, callbacks);
}

void TweenState::ShowEnd(Callbacks callbacks)
{
    _loopsDone = loops;
    // With two yoyo loops the last one runs backwards, so the tween ends at time zero, where it
    // began.
    const int lastLoop = loops - 1;
    Show(lastLoop, PlaysBackwards(lastLoop) ? 0.0 : Length(), callbacks);
}

void TweenState::Rewind()
{
    ++_interruptions;
    _elapsed = 0.0;
    _loopsDone = 0;
    _isComplete = false;
    // A tween that never started has changed nothing, so there is nothing to put back. Clearing
    // the flag makes the delay and `Start` apply again.
    if (std::exchange(_hasStarted, false)) {
        ShowStart();
    }
}

void TweenState::CompleteAndKill()
{
    if (std::isinf(Duration())) {
        Rewind();
    } else if (!std::exchange(_isComplete, true)) {
        ShowEnd(Callbacks::Skip);
        Raise(Moment::Complete);
    }
    Kill();
}

void TweenState::Kill()
{
    ++_interruptions;
    // Marked before the callbacks run, so that a `Kill` from inside one does not raise the moment
    // again.
    if (!std::exchange(_isKilled, true)) {
        Raise(Moment::Kill);
    }
}

// False means that the tween was killed or rewound meanwhile and the caller must stop. The
// remaining listeners of this moment still run, as long as the owner is current.
bool TweenState::Raise(Moment moment)
{
    const int interruptions = _interruptions;
    // By index and by copy: a listener may add another.
    for (size_t i = 0; i < _listeners.size() && _owner.IsCurrent(); ++i) {
        if (_listeners[i].moment == moment) {
            Guarded(Tween::Callback(_listeners[i].callback));
        }
    }
    return _interruptions == interruptions && IsActive();
}

PropertyTween::PropertyTween(
    ActivityOwner owner, Ease defaultEase, TweenProperty property, TweenValue end, float seconds)
    : TweenState(owner, defaultEase)
    , _property(std::move(property))
    , _end(end.numbers)
{
    SetLength(std::max(seconds, 0.0f));
    SetTarget(_property.target);
}

void PropertyTween::SetStart(TweenValue start)
{
    _start = start.numbers;
    _property.set(start);
}

void PropertyTween::SettleEnds()
{
    // Done once, at the first show, and not undone by a rewind; otherwise a relative end would
    // grow with each replay.
    _areEndsSettled = true;
    if (!_start) {
        _start = _property.get().numbers;
    }
    if (isRelative) {
        _end += *_start;
    } else if (takesShortestTurn) {
        const Vec4 turn = _end - *_start;
        // From 350 to 10 the turn is -340, which rounds to -1 full turn. The end becomes 370, 20
        // degrees ahead.
        _end -= 360.0f * glm::round(turn / 360.0f);
    }
}

void PropertyTween::Show(int loop, double time, Callbacks)
{
    if (!_areEndsSettled) {
        SettleEnds();
    }
    const float progress = Progress(time);
    // Incremental loops stack up: from 0 to 10, the middle of loop 2 gives a way of 2.5 and a
    // value of 25.
    const float way = loopKind == LoopKind::Incremental ? static_cast<float>(loop) + progress : progress;
    // The end is used as it is, since adding the difference to the start could round to something
    // slightly off.
    Vec4 value = way == 1.0f ? _end : *_start + (_end - *_start) * way;
    if (detour) {
        value += detour(progress);
    }
    _property.set(TweenValue(value));
}

void PropertyTween::ShowStart()
{
    if (_start) {
        _property.set(TweenValue(*_start));
    }
}

void SequenceTween::Extend(double seconds)
{
    // The mark is the end before the interval, so a `Join` starts together with it. After an item
    // that ends at 2, an interval of -0.5 puts the next one at 1.5, while the length stays at
    // least 2.
    _lastAppendedAt = _end;
    _end = std::max(_end + seconds, 0.0);
    SetLength(std::max(_end, _lastItemEnd));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenState> tween)
{
    tween->isNested = true;
    // Braces evaluate from left to right, so the duration is read before the pointer is moved
    // away. It is read once; later changes to the item's delay or loops do not move its end.
    Add({at, at + tween->Duration(), std::move(tween), {}});
}

void SequenceTween::Insert(double at, Tween::Callback callback)
{
    Add({at, at, {}, std::move(callback)});
}

void SequenceTween::Add(Item item)
{
    _end = std::max(_end, item.end);
    _lastItemEnd = std::max(_lastItemEnd, item.end);
    SetLength(std::max(_end, _lastItemEnd));
    // Keeps the items sorted by start, which `PlayForwards` relies on, and those with the same
    // start in the order they were added.
    const auto place = std::ranges::upper_bound(_items, item.start, {}, &Item::start);
    _items.insert(place, std::move(item));
}

void SequenceTween::Kill()
{
    for (const Item& item : _items) {
        if (item.tween && item.tween->IsActive()) {
            item.tween->Kill();
        }
    }
    TweenState::Kill();
}

void SequenceTween::Show(int loop, double time, Callbacks callbacks)
{
    const int interruptions = Interruptions();
    if (loop > _shownLoop) {
        // Plays out the rest of the loop shown last, so that a step across the boundary does not
        // lose its final items and callbacks. A loop that runs backwards then begins with the
        // items at their ends, so they are not rewound.
        MoveTo(PlaysBackwards(_shownLoop) ? 0.0 : Length(), callbacks);
        if (Interruptions() != interruptions) {
            return;
        }
        if (!PlaysBackwards(loop)) {
            RewindItems();
        }
    }
    _shownLoop = loop;
    // Unshaped time is used as it is: a sequence that holds an endless tween has no length to take a share of.
    const bool isShaped = (curve || ease != Ease::Linear) && std::isfinite(Length());
    MoveTo(isShaped ? std::clamp(Progress(time), 0.0f, 1.0f) * Length() : time, callbacks);
}

void SequenceTween::ShowStart()
{
    _shownLoop = 0;
    RewindItems();
}

void SequenceTween::RewindItems()
{
    _cursor = BeforeStart;
    // Last item first: where several move the same property, the earliest one's start is written
    // last and stays.
    for (const Item& item : _items | std::views::reverse) {
        if (item.tween && item.tween->IsActive()) {
            item.tween->Rewind();
        }
    }
}

void SequenceTween::MoveTo(double time, Callbacks callbacks)
{
    const double from = std::exchange(_cursor, time);
    if (time >= from) {
        PlayForwards(from, time, callbacks);
    } else {
        PlayBackwards(from, time);
    }
}

void SequenceTween::PlayForwards(double from, double to, Callbacks callbacks)
{
    const int interruptions = Interruptions();
    for (size_t i = 0; i < _items.size() && _items[i].start <= to; ++i) {
        const Item& item = _items[i];
        // Passed in an earlier step. A callback at 1 runs in the step from 0.9 to 1.1 and is
        // skipped in the next.
        if (item.end <= from) {
            continue;
        }
        if (item.tween && item.tween->IsActive()) {
            // Its own duration rather than a difference, which rounding could leave just short.
            item.tween->Seek(to >= item.end ? item.tween->Duration() : to - item.start, callbacks);
        } else if (item.callback && callbacks == Callbacks::Run) {
            Guarded(Tween::Callback(item.callback));
        }
        if (Interruptions() != interruptions || !IsActive()) {
            return;
        }
    }
}

void SequenceTween::PlayBackwards(double from, double to)
{
    for (const Item& item : _items | std::views::reverse) {
        if (item.tween && item.tween->IsActive() && item.start <= from && item.end > to) {
            // May be negative, which `ShowBetween` shows as the start. Going from 1.2 to 0.8 puts
            // an item that starts at 1 back to its beginning.
            item.tween->Seek(to - item.start, Callbacks::Skip);
        }
    }
}

}
