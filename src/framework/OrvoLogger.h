#pragma once

#include "engine/core/Log.h"

namespace Orvo {

/// Messages for developers, as a text or as a format with its values. The shipped game has no sink and discards them,
/// so nothing that a player must know goes through here.
class OrvoLogger {
public:
    static void Log(std::string_view text) { Engine::Log::Write(Engine::LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Engine::Log::Write(Engine::LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Engine::Log::Write(Engine::LogLevel::Error, text); }

    template <class... Values>
    static void Log(fmt::format_string<Values...> format, Values&&... values)
    {
        Engine::Log::Info(format, std::forward<Values>(values)...);
    }

    template <class... Values>
    static void LogWarning(fmt::format_string<Values...> format, Values&&... values)
    {
        Engine::Log::Warning(format, std::forward<Values>(values)...);
    }

    template <class... Values>
    static void LogError(fmt::format_string<Values...> format, Values&&... values)
    {
        Engine::Log::Error(format, std::forward<Values>(values)...);
    }
};

}
