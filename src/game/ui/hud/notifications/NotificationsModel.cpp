/*
 * Turns finished crafts and upgraded buildings into notifications and plays them out one by one.
 * Events feed the queue from construction on, but Update holds everything back until Start, run
 * once a GameplayWindow has finished showing, sets a real start time. Start also scans for work
 * that is already done. From then on Update alternates between showing the front entry and
 * clearing it, and Show reports both through CurrentNotificationChanged.
 */
#include "game/ui/hud/notifications/NotificationsModel.h"

#include "framework/StringExtensions.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/SessionClock.h"
#include "game/items/InventoryModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach {

using namespace Gameplay;

NotificationsModel::NotificationsModel(IModelsHolder& models)
    : _models(models)
    , _craft(models.Get<CraftModel>())
    , _upgradables(models.Get<UpgradableObjectsModel>())
{
    _craft.CraftFinished.Subscribe(this, [this](WorkshopId id, ItemId product) {
        if (const Ref<IWorkshop> workshop = _craft.GetWorkshop(id)) {
            Queue(CraftNotification(*workshop, product));
        }
    });
    _upgradables.UpgradableObjectStateChanged.Subscribe(
        this, [this](UpgradableObjectId id, UpgradableObjectState state) {
            if (state == UpgradableObjectState::Upgraded) {
                Queue(BuildingNotification(id));
            }
        });
    models.Get<UIModel>().Events().UIEntityShowingCompleted.Subscribe(this, [this](UIEntity& entity) {
        if (dynamic_cast<UI::GameplayWindow*>(&entity)) {
            Start();
        }
    });
}

void NotificationsModel::Update()
{
    // _timeToStart begins at the largest float, so nothing is shown before Start has run. If Start
    // runs at 10 s, the first notification can appear from 16 s on.
    if (SessionClock::Now() < _timeToStart) {
        return;
    }
    // One step per call: the call that finds the time up only hides, and a later one shows the
    // next entry. A notification shown at 20 s goes at the first call from 23 s on.
    if (!_current && !_queue.empty()) {
        Notification next = std::move(_queue.front());
        _queue.pop_front();
        Show(std::move(next));
    } else if (_current && SessionClock::Now() >= _timeToHide) {
        Show(std::nullopt);
    }
}

void NotificationsModel::QueueFinishedCrafts(const auto& workshops)
{
    for (const auto& workshop : workshops) {
        // A workshop with no batch, or with one still in work, adds nothing.
        if (const auto batch = _craft.GetCraftingItem(workshop->GetWorkshopId()); batch && batch->IsCrafted()) {
            QueueUnlessWaiting(CraftNotification(*workshop, batch->GetItemId()));
        }
    }
}

void NotificationsModel::Start()
{
    // Without this, a later showing of the window would set the delay anew and queue the same
    // finished work again.
    _models.Get<UIModel>().Events().UIEntityShowingCompleted.Unsubscribe(this);
    _timeToStart = SessionClock::Now() + NotificationsShowDelay;

    QueueFinishedCrafts(_craft.PhysicalWorkshops());
    QueueFinishedCrafts(_craft.VirtualWorkshops());
    for (const UpgradableObject* object : SceneObjectsRegistry::GetAllConfigurable<UpgradableObject>()) {
        const UpgradableObjectData* data = _upgradables.GetUpgradableObject(object->Id());
        if (data && data->State() == UpgradableObjectState::Upgraded) {
            QueueUnlessWaiting(BuildingNotification(object->Id()));
        }
    }
}

void NotificationsModel::Queue(std::optional<Notification> notification)
{
    if (notification) {
        _queue.push_back(std::move(*notification));
    }
}

// Work that ends behind the loading screen is heard of twice: from its event, and at the start.
void NotificationsModel::QueueUnlessWaiting(std::optional<Notification> notification)
{
    // Whole notifications are compared, so icon, text and place must all match. Searching the
    // queue is enough, as nothing can have been shown before Start.
    if (notification && std::ranges::find(_queue, *notification) == _queue.end()) {
        _queue.push_back(std::move(*notification));
    }
}

std::optional<Notification> NotificationsModel::CraftNotification(const IWorkshop& workshop, ItemId product) const
{
    const Ref<IItem> item = _models.Get<InventoryModel>().Get(product);
    if (!item) {
        return std::nullopt;
    }
    const bool isTool = workshop.GetWorkshopId() == WorkshopId::Chimney;
    Notification notification{
        item->Icon(), isTool ? "TOOL UPGRADE COMPLETED" : ToUpper(item->NamePlural()) + " CRAFT COMPLETE"};
    // IsVirtual decides which of the two casts is valid. A physical workshop without a view leaves
    // both places unset: the notification still appears, but a click on it leads nowhere.
    if (workshop.IsVirtual()) {
        notification.virtualWorkshop = &static_cast<const VirtualWorkshop&>(workshop).GetCrafterNPC();
    } else if (const Workshop* view = static_cast<const PhysicalWorkshop&>(workshop).WorkshopView()) {
        notification.target = &view->Host();
    }
    return notification;
}

std::optional<Notification> NotificationsModel::BuildingNotification(UpgradableObjectId id) const
{
    const UpgradableObjectData* data = _upgradables.GetUpgradableObject(id);
    const auto* object = SceneObjectsRegistry::Get<UpgradableObject>(static_cast<int>(id));
    // Both are needed: the data gives the icon and name, the scene object the place. If either is
    // missing, no notification is made and the queue stays as it is.
    if (!data || !object) {
        return std::nullopt;
    }
    return Notification{data->Icon(), ToUpper(data->Settings().name) + " IS READY", &object->Host()};
}

void NotificationsModel::Show(std::optional<Notification> notification)
{
    // _current is filled before the event, which hands out a pointer into it. That pointer holds
    // only until the next Show.
    _current = std::move(notification);
    _timeToHide = SessionClock::Now() + NotificationChangeCooldown;
    CurrentNotificationChanged.Raise(_current ? &*_current : nullptr);
}

}
