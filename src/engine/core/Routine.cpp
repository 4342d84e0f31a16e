/*
 * Runs coroutines as routines that wait across frames. Starting one runs it at once up to its
 * first wait, which records itself in the `RunningRoutine`. The scheduler then checks each wait in
 * the routine phase and at the end of the frame, and resumes the innermost coroutine when it is
 * due. A nested routine hands control back to its caller when it finishes. Stopping only marks a
 * routine; its coroutine is destroyed at the end of a frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {

/// A started routine, with the routines nested in it.
struct RunningRoutine {
    // The promise keeps a pointer to this object, so it must stay at one address; the scheduler
    // holds it by shared pointer.
    RunningRoutine(const Object* ownerObject, Routine routine)
        : owner(ownerObject)
        , root(std::move(routine))
    {
        innermost = root._coroutine;
        isOver = !innermost;
        if (innermost) {
            innermost.promise().run = this;
        }
    }

    [[nodiscard]] bool IsRunning() const { return !isOver && owner.IsCurrent(); }

    // Needs a recorded wait, so the first step must come before. `IsOver` is asked last because
    // the timed waits count down when asked, and should do so once a frame. The frame test keeps a
    // wait from ending in the frame it began, whose delta had passed already.
    [[nodiscard]] bool IsDue(bool isEndOfFrame) const
    {
        return wait->IsForEndOfFrame() == isEndOfFrame && (isEndOfFrame || waitFrame != Time::FrameCount())
            && wait->IsOver();
    }

    void Step()
    {
        innermost.resume();
        if (root._coroutine.done()) {
            // Set before `await_resume`, which may throw the routine's exception.
            isOver = true;
            root.await_resume();
        }
    }

    ActivityOwner owner;
    Routine root;
    // The coroutine that waited last, which is the one to resume; it may be nested several levels
    // below `root`.
    Routine::Coroutine innermost;
    // Points into the suspended coroutine, where the awaited object lives until it resumes.
    const Wait* wait = nullptr;
    int waitFrame = 0;
    bool isOver = false;
};

namespace {

// The frame steps are floats whose sum falls a hair short of a round duration.
constexpr double Tolerance = 1e-5;

class Scheduler final : public Object {
public:
    Scheduler()
    {
        Frame::On(Phase::Routines).Subscribe(this, [this] { Resume(false); });
        Frame::On(Phase::EndOfFrame).Subscribe(this, [this] {
            Resume(true);
            DropFinished();
        });
    }

    RoutineHandle Start(const Object* owner, Routine routine)
    {
        const auto run = std::make_shared<RunningRoutine>(owner, std::move(routine));
        // An empty routine or a destroyed owner takes no step, and the handle returned is already
        // finished.
        if (run->IsRunning()) {
            _running.push_back(run);
            Guarded([&] { run->Step(); });
        }
        return RoutineHandle(run);
    }

private:
    void Resume(bool isEndOfFrame)
    {
        // By index, as a step may start more routines; those that wait for this very end of frame are served too.
        for (std::size_t index = 0; index < _running.size(); ++index) {
            // The reference stays valid when the list grows, since the list holds only pointers.
            RunningRoutine& run = *_running[index];
            const bool succeeded = Guarded([&] {
                if (run.IsRunning() && run.IsDue(isEndOfFrame)) {
                    run.Step();
                }
            });
            // A failed step ends its own routine, and the loop goes on to the others.
            run.isOver |= !succeeded;
        }
    }

    void DropFinished()
    {
        // The locals of a dropped routine may start routines as they go, so they go after the list is whole again.
        std::vector<std::shared_ptr<RunningRoutine>> finished;
        for (auto& run : _running) {
            if (!run->IsRunning()) {
                finished.push_back(std::move(run));
            }
        }
        // Moving the finished ones out has left null pointers behind.
        std::erase(_running, nullptr);
    }

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

// Both parameters are taken by value, so they live in the coroutine until the call is made.
template <class Delay>
Routine Delayed(Delay delay, std::function<void()> call)
{
    co_await delay;
    call();
}

}

// Continues the caller right after its nested routine. The root has no caller, and the no-op
// coroutine returns control to `Step`.
std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Coroutine finished) const noexcept
{
    const Coroutine caller = finished.promise().caller;
    return caller ? std::coroutine_handle<>(caller) : std::noop_coroutine();
}

// The previous coroutine moves into `other` and is destroyed along with it.
Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine()
{
    if (_coroutine) {
        _coroutine.destroy();
    }
}

// Returning the handle starts the nested routine immediately. It must know the run first, because
// its own waits record themselves there.
Routine::Coroutine Routine::await_suspend(Coroutine caller) noexcept
{
    _coroutine.promise().run = caller.promise().run;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

// Rethrows in the awaiting routine, so an exception climbs level by level until one catches it or
// `Step` throws it.
void Routine::await_resume() const
{
    if (_coroutine && _coroutine.promise().exception) {
        std::rethrow_exception(_coroutine.promise().exception);
    }
}

void Wait::await_suspend(Routine::Coroutine waiting) const
{
    RunningRoutine& run = *waiting.promise().run;
    run.innermost = waiting;
    run.wait = this;
    run.waitFrame = Time::FrameCount();
}

// Begun in frame 10 with a count of 3, it is over in frame 13.
Frames::Frames(int count)
    : _lastFrame(Time::FrameCount() + count)
{
}

bool Frames::IsOver() const
{
    return Time::FrameCount() >= _lastFrame;
}

// Each call takes off one frame's time, so this is a countdown and not a plain query.
bool Seconds::IsOver() const
{
    _left -= Time::Delta();
    return _left <= Tolerance;
}

bool UnscaledSeconds::IsOver() const
{
    _left -= Time::UnscaledDelta();
    return _left <= Tolerance;
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && run->IsRunning();
}

// Leaves the coroutine alone, as a routine may stop itself while it is running.
void RoutineHandle::Stop()
{
    if (const auto run = _run.lock()) {
        run->isOver = true;
    }
}

RoutineHandle StartRoutine(const Object* owner, Routine routine)
{
    return PerRun<Scheduler>::Get().Start(owner, std::move(routine));
}

RoutineHandle CallAfter(const Object* owner, float seconds, std::function<void()> call)
{
    return StartRoutine(owner, Delayed(Seconds(seconds), std::move(call)));
}

RoutineHandle CallAfterUnscaled(const Object* owner, float seconds, std::function<void()> call)
{
    return StartRoutine(owner, Delayed(UnscaledSeconds(seconds), std::move(call)));
}

RoutineHandle CallNextFrame(const Object* owner, std::function<void()> call)
{
    return StartRoutine(owner, Delayed(NextFrame(), std::move(call)));
}

RoutineHandle CallAtEndOfFrame(const Object* owner, std::function<void()> call)
{
    return StartRoutine(owner, Delayed(EndOfFrame(), std::move(call)));
}

}
