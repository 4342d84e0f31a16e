#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Engine {

/// A computation that would take too much of a frame, run on a thread of its own. It must touch nothing that the
/// game's thread uses meanwhile: it takes copies, and hands back its result. Destroying it waits for the work to end.
///
///     BackgroundWork<std::string> text([save = save] { return WriteDocument(save); });
///     while (!text.IsDone()) {
///         co_await NextFrame();
///     }
template <class T>
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work)
        : _worker([this, work = std::move(work)] {
            try {
                _result.emplace(work());
            } catch (...) {
                _exception = std::current_exception();
            }
            _isDone = true;
        })
    {
    }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    [[nodiscard]] bool IsDone() const { return _isDone; }
    /// Throws what the work threw, or while it is still running.
    [[nodiscard]] T& Result()
    {
        if (!_isDone) {
            throw std::logic_error("The work is still running; wait for IsDone() first.");
        }
        if (_exception) {
            std::rethrow_exception(_exception);
        }
        return *_result;
    }
    /// Blocks until the work has ended, then as `Result`.
    [[nodiscard]] T& Wait()
    {
        if (_worker.joinable()) {
            _worker.join();
        }
        return Result();
    }

private:
    std::optional<T> _result;
    std::exception_ptr _exception;
    std::atomic<bool> _isDone = false;
    std::jthread _worker; // Last, so that it has stopped before what it writes to goes.
};

}
