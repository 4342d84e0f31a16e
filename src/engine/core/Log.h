/*
 * Formats developer messages with fmt and sends each one, with its level, through a single write
 * function that looks up the sink.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Messages for developers. They go to `RunOptions::logSink`, and nowhere when there is none. Main thread only.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    // Has the signature of `Sink`, so it can be installed as one directly.
    static void WriteToStandardError(LogLevel level, std::string_view message);

    // The text is built before `Write` looks for a sink, so a message that goes nowhere still
    // costs its formatting.
    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
    }
};

}
