#pragma once

#include "game/analytics/AnalyticsBatcher.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class ExpeditionsFacadeModel;
class InventoryModel;
class ScenesModel;

namespace Gameplay {
class CharacterGatheringModel;
}

ENGINE_ENUM(ExpeditionState, None, Started, Failed, Completed);

/// Reports the start and end of every run, and every movement of a currency, an item or a piece of equipment in one
/// scene. What is still waiting in its batcher is sent whenever the game might not come back.
class AnalyticsModel final : public ModelBase,
                             public IUpdateListenerNotPausable,
                             public IOnApplicationPauseListener,
                             public IOnApplicationFocusListener,
                             public IOnApplicationQuitListener {
public:
    AnalyticsModel(PlexoraModel& plexora, InventoryModel& inventory, ScenesModel& scenes,
        const Gameplay::CharacterGatheringModel& gathering, SettingsModel& settings,
        ExpeditionsFacadeModel& expeditions);

    void Update() override { _batcher.Update(); }
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override { _batcher.SendAll(); }
    void Dispose() override;

private:
    void ReportExpedition(ExpeditionState state, const std::string& zoneName);
    void ReportCurrency(ItemId id, int change, const std::string& source);
    void ReportResource(ItemId id, int change, const std::string& source);
    void ReportEquipment(const Ref<IEquipment>& piece, ResourceMovementType direction, const std::string& source);
    /// None for a tool that the items settings don't know.
    [[nodiscard]] std::optional<ResourceMovementDataParameters> DescribeResource(ItemId id) const;
    [[nodiscard]] std::string ZoneName() const;

    PlexoraModel& _plexora;
    const InventoryModel& _inventory;
    const ScenesModel& _scenes;
    const Gameplay::CharacterGatheringModel& _gathering;
    const SettingsModel& _settings;
    ExpeditionsFacadeModel& _expeditions;
    AnalyticsBatcher _batcher;
};

}
