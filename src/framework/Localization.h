#pragma once

#include "engine/core/PerRun.h"

#include <map>
#include <string>

namespace LocalizationLayer {

/// The table of translations. The game is in English only, so the table stays empty and every key shows as itself.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] static Table& Translations() { return Engine::PerRun<Localization>::Get()._translations; }
    static void Preload() { Translations().clear(); }

    [[nodiscard]] static std::string Get(std::string_view key)
    {
        const auto entry = Translations().find(key);
        return entry != Translations().end() ? entry->second : std::string(key);
    }

private:
    Table _translations;
};

}
