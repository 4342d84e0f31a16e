#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Orvo {

/// Saved texts by key. A key that was never saved is present, with the empty text.
using SavedValues = std::map<std::string, std::string, std::less<>>;

// Each reader gives the default when the key is absent or its text doesn't parse.
[[nodiscard]] bool GetBool(
    const SavedValues& values, std::string_view key, bool defaultValue = false, bool logErrorIfDefaultUsed = false);
[[nodiscard]] int GetInt(
    const SavedValues& values, std::string_view key, int defaultValue = 0, bool logErrorIfDefaultUsed = false);
[[nodiscard]] std::int64_t GetLong(
    const SavedValues& values, std::string_view key, std::int64_t defaultValue = 0, bool logErrorIfDefaultUsed = false);
[[nodiscard]] float GetFloat(
    const SavedValues& values, std::string_view key, float defaultValue = 0.0f, bool logErrorIfDefaultUsed = false);
/// Any text is taken as it is, the empty one too: only an absent key gives the default.
[[nodiscard]] std::string GetString(
    const SavedValues& values, std::string_view key, std::string defaultValue = {}, bool logErrorIfDefaultUsed = false);

/// Adds to a count, which starts at zero.
template <class Map>
void AddInt(Map& counts, const typename Map::key_type& key, int value)
{
    counts[key] += value;
}

}
