#pragma once

#include "game/items/perks/Perk.h"

namespace Dustreach {

class PerksSettingsRemote;

/// Lays each tier's pattern up the tree, with prices that rise along the tier. What lacks settings is logged and left
/// out.
[[nodiscard]] std::vector<PerkLevel> BuildPerkTree(const PerksSettings& local, const PerksSettingsRemote& remote);

}
