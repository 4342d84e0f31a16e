/*
 * Builds the description of each usual flight and hands it to the flying model. Every start method
 * goes through Schedule, which makes the amount pending before the flight starts; the order
 * matters, because the model lets icons carry only what is already pending. Flights to or from the
 * items panel first look for it among the open windows.
 */
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

#include "engine/widgets/RectTransform.h"
#include "game/models/UIModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {

FlyingResourcesFacadeModel::FlyingResourcesFacadeModel(UIModel& ui, FlyingResourcesModel& flyingResources)
    : _ui(ui)
    , _flyingResources(flyingResources)
{
    flyingResources.PendingResourceCountChanged.Subscribe(
        this, [this](ItemId id, int delta) { PendingResourceCountChanged.Raise(id, delta); });
}

IResourcesFlightDestination* FlyingResourcesFacadeModel::GetItemsPanelDestination(ItemId id) const
{
    for (const Handle<UIEntity>& window : _ui.Windows()) {
        if (auto* hud = dynamic_cast<IResourcesFlightDestinationProvider*>(window.Get());
            hud && id != ItemId::Undefined) {
            // The first window that is a provider decides, even if it answers null.
            return hud->GetResourcesFlightDestination(id);
        }
    }
    return nullptr;
}

void FlyingResourcesFacadeModel::StartFlightToItemsPanel(ItemId id, int count, Vec3 origin, int maxIcons)
{
    // A frame later, a counter that this item has only just brought up has found its place.
    if (IResourcesFlightDestination* panel = GetItemsPanelDestination(id)) {
        // Schedule runs now and only the icons wait for the next frame, so the amount is already
        // pending in between.
        _flyingResources.StartFlightInNextFrame(Schedule(id, count, origin, *panel, nullptr, maxIcons));
    }
}

void FlyingResourcesFacadeModel::StartFlightFromItemsPanel(
    ItemId id, int count, IResourcesFlightDestination& destination, int maxIcons)
{
    IResourcesFlightDestination* panel = GetItemsPanelDestination(id);
    // Null without a panel, and also when the panel has no place for the item. Nothing has been
    // scheduled at that point, so no amount is left pending.
    if (const RectTransform* counter = panel ? panel->GetDestination(id) : nullptr) {
        _flyingResources.StartFlight(Schedule(id, count, counter->WorldCenter(), destination, nullptr, maxIcons));
    }
}

void FlyingResourcesFacadeModel::StartFlightToCustomDestination(
    ItemId id, int count, Vec3 origin, IResourcesFlightDestination& destination, RectTransform* holder)
{
    constexpr int usualMaxIcons = 20;
    // Up to 21 items fly as one icon each. From 22 on there are 20 icons, and the model gives the
    // remainder to the last: 22 items make 19 icons of 1 and one of 3.
    const int maxIcons = count <= usualMaxIcons + 1 ? count : usualMaxIcons;
    ResourcesFlight flight = Schedule(id, count, origin, destination, holder, maxIcons);
    flight.useLocalStart = true;
    _flyingResources.StartFlight(flight);
}

void FlyingResourcesFacadeModel::StartFlightToDynamicInventory(ItemId id, int count, Vec3 origin,
    IDynamicResourcesFlightDestination& destination, RectTransform* holder, bool useLocalStartPosition, int maxIcons)
{
    ResourcesFlight flight = Schedule(id, count, origin, destination, holder, maxIcons);
    flight.useLocalStart = useLocalStartPosition;
    _flyingResources.StartFlight(flight);
    // Comes after the launch, when the icons already have their fixed destination point.
    destination.StartAppear();
}

ResourcesFlight FlyingResourcesFacadeModel::Schedule(
    ItemId id, int count, Vec3 origin, IResourcesFlightDestination& destination, RectTransform* holder, int maxIcons)
{
    RectTransform& root = holder ? *holder : _ui.FlyingResourcesHolder();
    _flyingResources.ScheduleFlight(id, count);
    // The gap and moveInCircle keep their defaults, so these flights have random gaps and scatter
    // first.
    return {.id = id,
        .amount = count,
        .start = Vec3(root.ScreenToLocal(Vec2(origin)), 0.0f),
        .root = root,
        .destination = destination,
        .maxIcons = maxIcons};
}

}
