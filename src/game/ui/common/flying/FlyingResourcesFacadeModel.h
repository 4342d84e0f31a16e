#pragma once

#include "game/ui/common/flying/FlyingResourcesModel.h"

namespace Dustreach {

class UIModel;

/// The usual flights of item icons. An origin is a world position on the interface, which is a screen point; without a
/// holder the icons fly above all windows.
class FlyingResourcesFacadeModel final : public ModelBase {
public:
    FlyingResourcesFacadeModel(UIModel& ui, FlyingResourcesModel& flyingResources);

    Event<ItemId, int> PendingResourceCountChanged;

    [[nodiscard]] int GetPendingResources(ItemId id) const { return _flyingResources.GetPendingResources(id); }
    /// Where the HUD shows that item; null while there is no HUD.
    [[nodiscard]] IResourcesFlightDestination* GetItemsPanelDestination(ItemId id) const;

    /// Both do nothing while there is no HUD.
    void StartFlightToItemsPanel(ItemId id, int count, Vec3 origin, int maxIcons);
    void StartFlightFromItemsPanel(ItemId id, int count, IResourcesFlightDestination& destination, int maxIcons);
    void StartFlightToCustomDestination(
        ItemId id, int count, Vec3 origin, IResourcesFlightDestination& destination, RectTransform* holder = nullptr);
    void StartFlightToDynamicInventory(ItemId id, int count, Vec3 origin,
        IDynamicResourcesFlightDestination& destination, RectTransform* holder, bool useLocalStartPosition,
        int maxIcons);
    void ForceFinishFlight() { _flyingResources.ForceFinishFlight(); }

private:
    /// Makes the amount pending, and describes its flight.
    ResourcesFlight Schedule(ItemId id, int count, Vec3 origin, IResourcesFlightDestination& destination,
        RectTransform* holder, int maxIcons);

    UIModel& _ui;
    FlyingResourcesModel& _flyingResources;
};

}
