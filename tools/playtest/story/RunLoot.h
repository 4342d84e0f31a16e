#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "playtest/GameRun.h"

namespace Dustreach {
struct ExpeditionSettings;
}

namespace Playtest {

/// What a run holds for the taking, read from its content before it is played, as a player knows a place he has been
/// to: what stands in its scene to be broken, at what level, and what it lays out to be picked up.
class RunLoot {
public:
    /// Whether the run has something that gives the item and that a main tool of that level breaks, or a hand takes.
    [[nodiscard]] bool Gives(const Dustreach::ExpeditionSettings& run, Dustreach::ItemId id, int toolLevel);

private:
    struct Source {
        /// What all its states give together.
        ItemAmounts drops;
        int level = 0;
    };

    [[nodiscard]] static std::vector<Source> Read(const Dustreach::ExpeditionSettings& run);
    /// What a main tool breaks there: the scene's own objects that are, or are made from, something to be gathered.
    static void AddBreakables(const std::string& file, const Json& objects, std::vector<Source>& sources);

    /// By the run's name: a restart makes its settings anew.
    std::map<std::string, std::vector<Source>, std::less<>> _sources;
};

}
