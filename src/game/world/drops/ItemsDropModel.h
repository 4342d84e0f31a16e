#pragma once

#include "game/models/ModelBase.h"
#include "game/world/drops/ItemDropConfig.h"

namespace Dustreach {
class FlyingResourcesModel;
class GameplaySceneContext;
class InventoryModel;
class ScenesModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::Gameplay {

class IExpeditionRuns;
class Item3d;

/// Turns a drop into owned items at once, and into pickups and flying icons that show it.
class ItemsDropModel final : public ModelBase, public IUpdateListener {
public:
    ItemsDropModel(UIModel& ui, ScenesModel& scenes, InventoryModel& inventory, FlyingResourcesModel& flyingResources,
        SettingsModel& settings, IExpeditionRuns& expeditions);

    /// Credits the whole amount, through the run while one is on. An id of equipment gives one piece, whatever the
    /// amount.
    void Drop3dItem(ItemDropConfig drop, Vec3 initialPosition, const std::string& source, int maxCountOf3dItems);
    /// Only flies icons to the HUD, for items that the caller credits.
    void Drop2dItem(ItemId id, int itemsCount, Vec3 initialPosition, bool underUI);

    void Update() override;
    void Dispose() override;

private:
    void LoadAssets() override;
    void Credit(ItemDropConfig drop, const std::string& source);
    void LaunchPickup(ItemDropConfig share, Vec3 position);
    void FlyToHud(ItemDropConfig items, Vec3 position, int maxIcons, bool underUI);

    UIModel& _ui;
    InventoryModel& _inventory;
    FlyingResourcesModel& _flyingResources;
    const SettingsModel& _settings;
    IExpeditionRuns& _expeditions;
    Handle<GameplaySceneContext> _sceneContext;
    std::vector<Handle<Item3d>> _launched;
};

}
