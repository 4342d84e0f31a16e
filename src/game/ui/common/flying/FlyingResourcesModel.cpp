/*
 * Tracks the pending amount of each item and the icons that carry it. StartFlight splits an amount
 * among icons, Launch takes a pooled view for each and records it in _flying, and
 * ItemReachedDestination returns the view and takes its share off the pending amount. Where an
 * icon cannot fly, its share is taken off at once, so that counters still catch up.
 */
#include "game/ui/common/flying/FlyingResourcesModel.h"

#include "engine/widgets/RectTransform.h"
#include "framework/pools/SimplePool.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/ui/common/flying/FlyingResourceView.h"

namespace Dustreach {

namespace {

constexpr float ShortestGap = 0.03f;
constexpr float LongestGap = 0.07f;

}

FlyingResourcesModel::FlyingResourcesModel(SimplePool& viewsPool, SettingsModel& settings)
    : _viewsPool(viewsPool)
    , _settings(settings)
{
}

void FlyingResourcesModel::LoadAssets()
{
    _viewsPool->Init(MaxFlyingViewsCount);
}

int FlyingResourcesModel::GetPendingResources(ItemId id) const
{
    const auto found = _pending.find(id);
    return found == _pending.end() ? 0 : found->second;
}

int FlyingResourcesModel::Airborne(ItemId id) const
{
    int amount = 0;
    for (const Icon& icon : _flying) {
        if (icon.viewModel->GetItem().id == id) {
            amount += icon.viewModel->GetFlight().realAmount;
        }
    }
    return amount;
}

void FlyingResourcesModel::ChangePending(ItemId id, int delta)
{
    // A decrease stops at zero: with 3 pending, a delta of -5 becomes -3, and listeners are told
    // -3.
    delta = std::max(delta, -GetPendingResources(id));
    if ((_pending[id] += delta) == 0) {
        // Entries at zero are removed, so a missing entry means that nothing is pending.
        _pending.erase(id);
    }
    PendingResourceCountChanged.Raise(id, delta);
}

void FlyingResourcesModel::StartFlight(const ResourcesFlight& flight)
{
    // What was landed at once since it was scheduled flies no more: icons carry only what no other icon carries yet.
    const int amount = std::min(flight.amount, GetPendingResources(flight.id) - Airborne(flight.id));
    if (amount <= 0) {
        return;
    }
    const ItemSettings* item = _settings.Local().Items().Get(flight.id);
    // Checked here because a flight delayed by a frame may have lost its root or destination
    // meanwhile.
    const RectTransform* target =
        flight.root && flight.destination ? flight.destination->GetDestination(flight.id) : nullptr;
    const int iconCount = std::min(amount, flight.maxIcons);
    if (!item || !target || iconCount <= 0) {
        ChangePending(flight.id, -amount);
        return;
    }

    // The target's centre is converted to the root's space once, so icons do not follow a target
    // that moves later.
    FlyingResourceViewModel::Flight icon{.realAmount = amount / iconCount,
        .moveInCircleRadius = flight.moveInCircle,
        .destination = flight.root->Host().InverseTransformPoint(target->WorldCenter())};
    for (int index = 0; index < iconCount; ++index) {
        if (index == iconCount - 1) {
            // The last icon takes the remainder: 17 on 5 icons gives four of 3 and one of 5.
            icon.realAmount += amount % iconCount;
        }
        Launch(flight, Make<FlyingResourceViewModel>(*this, *item, icon));
        // Delays add up from icon to icon; with a gap of 0.05 the third one waits 0.1 seconds.
        icon.delay += flight.gap ? *flight.gap : Random::Range(ShortestGap, LongestGap);
    }
}

void FlyingResourcesModel::Launch(const ResourcesFlight& flight, Ref<FlyingResourceViewModel> viewModel)
{
    auto* view = _viewsPool->TryGet<FlyingResourceView>();
    if (!view) {
        // With no view to be had from the pool, this share counts as landed.
        ChangePending(flight.id, -viewModel->GetFlight().realAmount);
        return;
    }
    // The parent comes first, since both kinds of position below are relative to it, and Init
    // reads the result.
    view->Host().SetParent(&flight.root->Host());
    if (flight.useLocalStart) {
        view->Host().SetLocalPosition(flight.start);
    } else {
        view->Host().Get<RectTransform>().SetAnchoredPosition(Vec2(flight.start));
    }
    // A fixed gap selects the smooth style. The view gets its own reference before the next line
    // moves this one away.
    view->Init(viewModel, flight.gap.has_value());
    _flying.push_back({std::move(viewModel), view});
}

void FlyingResourcesModel::StartFlightInNextFrame(const ResourcesFlight& flight)
{
    CallNextFrame(this, [this, flight] { StartFlight(flight); });
}

void FlyingResourcesModel::ItemReachedDestination(const FlyingResourceViewModel& icon)
{
    const ItemId id = icon.GetItem().id;
    const auto flying = std::ranges::find_if(_flying, [&](const Icon& other) { return other.viewModel == &icon; });
    if (flying == _flying.end()) {
        OrvoLogger::LogError("Flying resource item of type {} reached resource panel, but there is no such view in the "
                             "collection of currently flying views.",
            id);
        return;
    }
    // This copy keeps the view model alive after the erase, as `icon` may refer to it and is read
    // again below.
    const Icon landed = *flying;
    _flying.erase(flying);
    if (landed.view) {
        // Stopped before the view goes back, or the old sequence could move it in its next use.
        landed.view->KillFlight();
        _viewsPool->Release(*landed.view);
    }

    if (GetPendingResources(id) > 0) {
        ChangePending(id, -icon.GetFlight().realAmount);
    } else {
        OrvoLogger::LogError(
            "Flying resource item of type {} reached resource panel, but there is no pending resources of this type.",
            id);
    }
}

void FlyingResourcesModel::ForceFinishFlight()
{
    // Walks a copy, because each landing erases from _flying.
    for (const Icon& icon : std::vector(_flying)) {
        ItemReachedDestination(*icon.viewModel);
    }
    // What remains was scheduled without an icon in the air. The copy is needed as ChangePending
    // erases entries.
    for (const auto& [id, amount] : std::map(_pending)) {
        ChangePending(id, -amount);
    }
    EndActivities();
}

}
