#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

struct RunningRoutine;

/// Work that spans frames. Calling the function does nothing yet: pass the result to `StartRoutine`, or `co_await` it
/// from another routine. Take arguments by value, and never write a lambda inside a `co_await` expression.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* run = nullptr;
        Coroutine caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept
        : _coroutine(std::exchange(other._coroutine, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return !_coroutine; }
    Coroutine await_suspend(Coroutine caller) noexcept;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine)
        : _coroutine(coroutine)
    {
    }

    Coroutine _coroutine;
};

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    [[nodiscard]] virtual bool IsOver() const = 0;
    [[nodiscard]] virtual bool IsForEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class Frames : public Wait {
public:
    explicit Frames(int count);
    [[nodiscard]] bool IsOver() const override;

private:
    int _lastFrame;
};

class NextFrame final : public Frames {
public:
    NextFrame()
        : Frames(1)
    {
    }
};

/// Ends after everything else in this frame.
class EndOfFrame final : public Wait {
public:
    [[nodiscard]] bool IsOver() const override { return true; }
    [[nodiscard]] bool IsForEndOfFrame() const override { return true; }
};

/// On the scaled clock: it stands still while the game is paused.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds)
        : _left(seconds)
    {
    }
    [[nodiscard]] bool IsOver() const override;

private:
    mutable double _left;
};

class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(float seconds)
        : _left(seconds)
    {
    }
    [[nodiscard]] bool IsOver() const override;

private:
    mutable double _left;
};

/// Goes on at once when the condition already holds. It takes a named callable only: g++ 12 destroys the captures of a
/// lambda inside a `co_await` expression twice.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition& condition)
        : _condition(condition)
    {
    }
    explicit Until(Condition&&) = delete;

    [[nodiscard]] bool IsOver() const override { return _condition(); }
    bool await_ready() const { return IsOver(); }

private:
    Condition& _condition;
};

/// Refers to a started routine or a delayed call. It is safe to use when empty or finished; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run)
        : _run(std::move(run))
    {
    }

    [[nodiscard]] bool IsRunning() const;
    /// A routine that is stopped during its own step ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _run;
};

/// Runs the routine to its first wait now. It goes on while the game is paused or its owner is inactive, and ends with
/// its owner.
RoutineHandle StartRoutine(const Object* owner, Routine routine);
/// On the scaled clock.
RoutineHandle CallAfter(const Object* owner, float seconds, std::function<void()> call);
RoutineHandle CallAfterUnscaled(const Object* owner, float seconds, std::function<void()> call);
RoutineHandle CallNextFrame(const Object* owner, std::function<void()> call);
RoutineHandle CallAtEndOfFrame(const Object* owner, std::function<void()> call);

}
