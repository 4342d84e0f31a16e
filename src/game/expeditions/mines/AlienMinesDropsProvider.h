#pragma once

#include "game/world/enemies/EnemyDropsProvider.h"

namespace Dustreach {

struct ExpeditionSettings;

/// The enemies' share of a level's crystals, split over the kills that its goals ask for; the last of those takes
/// what the split leaves.
class AlienMinesDropsProvider final : public Gameplay::IEnemyDropsProvider {
public:
    AlienMinesDropsProvider(const SettingsModel& settings, const ExpeditionSettings& level, float cpRequirement);

    /// Counts the kill.
    [[nodiscard]] Gameplay::ItemDropConfig GetDrops() const override;

private:
    int _crystalsPerEnemy = 0;
    mutable int _leftOver = 0;
    mutable int _enemyCount = 0;
};

}
