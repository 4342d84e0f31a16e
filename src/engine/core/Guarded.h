#pragma once

namespace Engine {

/// Logs the exception that is being handled and raises `Application::ExceptionCaught`.
void ReportCurrentException() noexcept;

/// Runs game code on behalf of a loop that must go on whatever that code throws. False when it threw.
template <class Action>
bool Guarded(Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}
