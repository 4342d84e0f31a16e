/*
 * Turns saved texts into typed values. The getters share one template that looks up the key, runs
 * the parser it is given and falls back to the default. They differ only in that parser, so
 * fallback and logging work alike for each type.
 */
#include "framework/DictionaryExtensions.h"

#include "framework/NumberText.h"
#include "framework/OrvoLogger.h"

namespace Orvo {

namespace {

// `parse` returns an optional, and an empty one is treated like an absent key. A key saved with
// the empty text therefore gives `GetInt` its default, since no digits can be read from it.
template <class T, class Parser>
T Read(const SavedValues& values, std::string_view key, T defaultValue, bool logErrorIfDefaultUsed, Parser parse)
{
    if (const auto entry = values.find(key); entry != values.end()) {
        if (auto value = parse(entry->second)) {
            return std::move(*value);
        }
    }
    if (logErrorIfDefaultUsed) {
        OrvoLogger::LogError(
            "Failed to retrieve value for {} from dictionary. Default value {} is used", key, defaultValue);
    }
    return defaultValue;
}

}

bool GetBool(const SavedValues& values, std::string_view key, bool defaultValue, bool logErrorIfDefaultUsed)
{
    return Read(values, key, defaultValue, logErrorIfDefaultUsed, TryParse::Bool);
}

int GetInt(const SavedValues& values, std::string_view key, int defaultValue, bool logErrorIfDefaultUsed)
{
    return Read(values, key, defaultValue, logErrorIfDefaultUsed, TryParse::Int);
}

std::int64_t GetLong(
    const SavedValues& values, std::string_view key, std::int64_t defaultValue, bool logErrorIfDefaultUsed)
{
    return Read(values, key, defaultValue, logErrorIfDefaultUsed, TryParse::Long);
}

float GetFloat(const SavedValues& values, std::string_view key, float defaultValue, bool logErrorIfDefaultUsed)
{
    return Read(values, key, defaultValue, logErrorIfDefaultUsed, TryParse::Float);
}

std::string GetString(
    const SavedValues& values, std::string_view key, std::string defaultValue, bool logErrorIfDefaultUsed)
{
    // This parser can't fail, so a present key wins over the default even when its text is empty.
    const auto asItIs = [](const std::string& text) { return std::optional(text); };
    return Read(values, key, std::move(defaultValue), logErrorIfDefaultUsed, asItIs);
}

}
