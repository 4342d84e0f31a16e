/*
 * Hands dropped items to the player and shows them on their way to the HUD. Drop3dItem credits the
 * whole amount at once, then launches pickups that are only its picture; Update sends each one to
 * the HUD when its time is up and returns it to the pool. Drop2dItem skips the world and credits
 * nothing itself. A flight is scheduled before it starts, and _launched holds the pickups in
 * between.
 */
#include "game/world/drops/ItemsDropModel.h"

#include "audio/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "framework/pools/SimplePool.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/SessionClock.h"
#include "game/items/FlyingCurrencySounds.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/world/drops/Item3d.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float Material3dLifeTime = 1.5f;
// Spreads the ends over 1.5 to 2 seconds, so pickups of one drop don't all fly off together.
constexpr float LifeTimeSpread = 0.5f;
constexpr int PrewarmedPickups = 10;
constexpr int IconsPerPickup = 2;
constexpr int IconsPerFlatDrop = 15;

}

ItemsDropModel::ItemsDropModel(UIModel& ui, ScenesModel& scenes, InventoryModel& inventory,
    FlyingResourcesModel& flyingResources, SettingsModel& settings, IExpeditionRuns& expeditions)
    : _ui(ui)
    , _inventory(inventory)
    , _flyingResources(flyingResources)
    , _settings(settings)
    , _expeditions(expeditions)
    , _sceneContext(scenes.TryGetActiveSceneContext<GameplaySceneContext>())
{
}

void ItemsDropModel::LoadAssets()
{
    if (const Handle<SimplePool>& pool = _sceneContext->DroppableMaterialsPool()) {
        pool->Init(PrewarmedPickups);
    }
}

void ItemsDropModel::Dispose()
{
    _flyingResources.ForceFinishFlight();
}

void ItemsDropModel::Drop3dItem(
    ItemDropConfig drop, Vec3 initialPosition, const std::string& source, int maxCountOf3dItems)
{
    Credit(drop, source);
    // 7 items in at most 3 pickups give 2, 2 and 3: the last takes the remainder. An amount or
    // limit of 0 skips the loop, and with it the division by count.
    const int count = std::min(drop.amount, maxCountOf3dItems);
    for (int index = 0; index < count; ++index) {
        const int rest = index == count - 1 ? drop.amount % count : 0;
        LaunchPickup({drop.id, drop.amount / count + rest}, initialPosition + Axis::Up);
    }
}

void ItemsDropModel::Credit(ItemDropConfig drop, const std::string& source)
{
    const bool isEquipment = _settings.Local().Items().CategoryOf(drop.id) == ItemCategory::Equipment;
    // During a run the drop goes to the expedition and the inventory isn't touched here.
    if (_expeditions.IsExpeditionActive()) {
        if (isEquipment) {
            _expeditions.ReceiveEquipment(drop.id, source);
        } else {
            _expeditions.ReceiveItem(drop.id, drop.amount, source);
        }
    } else if (isEquipment) {
        _inventory.GetEquipmentManager().CreateNewEquipment(source, drop.id, Rarity::Common, Grade::GradeI, true);
    } else {
        _inventory.Add(drop.id, drop.amount, source);
    }
}

void ItemsDropModel::LaunchPickup(ItemDropConfig share, Vec3 position)
{
    const ItemSettings* item = _settings.Local().Items().Find(share.id);
    // An unknown item, or a pool that yields nothing, costs only the picture, as Credit has
    // already run. Returning before ScheduleFlight avoids scheduling a flight that would never
    // start.
    Item3d* pickup = item ? _sceneContext->DroppableMaterialsPool()->TryGet<Item3d>() : nullptr;
    if (!pickup) {
        return;
    }
    const float despawnTime = SessionClock::Now() + Material3dLifeTime + Random::Range(0.0f, LifeTimeSpread);
    pickup->Launch(position, despawnTime, share, item->icon.Get(), item->droppedItemScale);
    _launched.emplace_back(pickup);
    _flyingResources.ScheduleFlight(share.id, share.amount);
    FlyingCurrencySounds::SpawnSound(share.id);
}

void ItemsDropModel::Drop2dItem(ItemId id, int itemsCount, Vec3 initialPosition, bool underUI)
{
    _flyingResources.ScheduleFlight(id, itemsCount);
    FlyToHud({id, itemsCount}, initialPosition, IconsPerFlatDrop, underUI);
}

void ItemsDropModel::Update()
{
    // The exchange empties _launched, so survivors can be pushed back while the old list is
    // walked. Empty handles fall out.
    for (const Handle<Item3d>& pickup : std::exchange(_launched, {})) {
        if (pickup && pickup->DespawnTime() > SessionClock::Now()) {
            _launched.push_back(pickup);
        } else if (pickup) {
            // Share and position are read before Release gives the pickup back for reuse.
            FlyToHud(pickup->Share(), pickup->Host().Position(), IconsPerPickup, true);
            pickup->Stop();
            _sceneContext->DroppableMaterialsPool()->Release(*pickup);
        }
    }
}

void ItemsDropModel::FlyToHud(ItemDropConfig items, Vec3 position, int maxIcons, bool underUI)
{
    auto* hud = _ui.GetWindow<IResourcesFlightDestinationProvider>();
    // Without a HUD there is no destination, so what was scheduled is finished instead of left
    // waiting.
    if (!hud) {
        _flyingResources.ForceFinishFlight();
        return;
    }
    RectTransform* own = hud->GetFlyingResourcesHolder(underUI);
    RectTransform& holder = own ? *own : _ui.FlyingResourcesHolder();
    const Vec2 onScreen = _sceneContext->BaseCamerasData().front()->WorldToScreen(position);
    _flyingResources.StartFlight({.id = items.id,
        .amount = items.amount,
        .start = Vec3(holder.ScreenToLocal(onScreen), 0.0f),
        .root = holder,
        .destination = hud->GetResourcesFlightDestination(items.id),
        .maxIcons = maxIcons,
        .moveInCircle = false});
    Sounds::Play(&Sounds::itemStartFlight);
}

}
