#pragma once

#include "game/models/ModelBase.h"
#include "game/world/drops/ItemDropConfig.h"

namespace Dustreach::Gameplay {
class DestructibleObject;
}

namespace Dustreach {

class AlienMinesModel;
class AlienMinesSceneContext;
class ScenesModel;
class SettingsModel;

/// Builds the running level of the mines when their scene is entered: lays its chunks, puts the character at the
/// start, and spreads the level's crystals over its crystal rocks.
class AlienMinesExpeditionModel final : public ModelBase {
public:
    AlienMinesExpeditionModel(AlienMinesModel& alienMines, ScenesModel& scenes, SettingsModel& settings);

    void Dispose() override { EndSubscriptions(); }

    /// What a crystal rock drops as it leaves each of its three states, for a share of t crystals.
    [[nodiscard]] static std::vector<Gameplay::ItemsDropConfig> CrystalDrops(int amount);
    /// Shares the count out evenly; the last of two or more takes what the even split leaves.
    static void SpreadCrystals(const std::vector<Gameplay::DestructibleObject*>& crystals, int count);

private:
    void Assemble(AlienMinesSceneContext& context) const;
    void PlaceCrystals() const;

    ScenesModel& _scenesModel;
    SettingsModel& _settingsModel;
    AlienMinesModel& _alienMinesModel;
};

}
