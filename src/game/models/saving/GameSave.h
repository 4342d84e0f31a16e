#pragma once

#include "game/Prelude.h"
#include "game/models/saving/DataVersion.h"

namespace Dustreach {

/// Field keys with the texts to store under them, in the order in which they were added.
using SaveUpdates = std::vector<std::pair<std::string, std::string>>;

/// The saved form of one group.
struct ModelSaveData {
    std::string group;
    SaveUpdates data;
    DataVersion version;
};

/// A snapshot of the save groups of the running game.
struct GameSave {
    std::vector<ModelSaveData> dataByModels;
};

/// How a value is stored: numbers in decimal, a flag as "True" or "False", an enumeration's member by its name, a text
/// as it is, and any record or list as JSON.
template <class T>
[[nodiscard]] std::string ToSavedText(const T& value)
{
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T> || NamedEnum<T> || std::convertible_to<T, std::string_view>) {
        return fmt::format("{}", value);
    } else {
        return ToJsonText(value);
    }
}

}
