#pragma once

#include <functional>

namespace Orvo::Safely {

/// Calls the action, if there is one, and goes on whatever it throws. Nothing is reported.
inline void Do(const std::function<void()>& action) noexcept
{
    try {
        if (action) {
            action();
        }
    } catch (...) {
    }
}

}
