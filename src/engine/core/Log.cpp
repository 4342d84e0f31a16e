/*
 * Passes log messages to the sink chosen in the application's options, or formats them onto
 * standard error.
 */
#include "engine/core/Log.h"

#include "engine/core/Application.h"

#include <cstdio>

namespace Engine {

void Log::Write(LogLevel level, std::string_view message)
{
    // The thread test comes first, so a message from another thread is dropped before the
    // application is touched.
    if (Application::IsMainThread() && Application::Current().Options().logSink) {
        Application::Current().Options().logSink(level, message);
    }
}

void Log::WriteToStandardError(LogLevel level, std::string_view message)
{
    // Indexed by the value of `LogLevel`, so both must keep the same order.
    constexpr std::string_view Labels[] = {"log", "warning", "error"};
    fmt::print(stderr, "[{}] {}\n", Labels[static_cast<int>(level)], message);
}

}
