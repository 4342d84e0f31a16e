/*
 * Schedules device notifications for the moments when running work ends. Losing focus, quitting or
 * switching notifications on cancels what was scheduled and builds the set anew from the current
 * state of the models; gaining focus cancels it. Each `Schedule...` method picks the work still
 * running and passes its remaining seconds to `Schedule`, which finds the message, formats it and
 * hands it to `CreateNotification`. That last step drops delays that are too short.
 */
#include "game/meta/notifications/LocalNotificationsModel.h"

#include "engine/platform/DeviceNotifications.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/RenewableItemsModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach {

using namespace Gameplay;

namespace {

constexpr std::string_view GameIcon = "icon.png";

}

LocalNotificationsModel::LocalNotificationsModel(UpgradableObjectsModel& upgradables, CraftModel& craft,
    SettingsModel& settings, TimeModel& time, RenewableItemsModel& renewables, InventoryModel& inventory,
    ScavengeModel& scavenge)
    : _upgradables(upgradables)
    , _craft(craft)
    , _settings(settings)
    , _time(time)
    , _renewables(renewables)
    , _inventory(inventory)
    , _scavenge(scavenge)
    , _minSeconds(settings.Local().LocalNotifications().MinSeconds())
{
    // The path is made absolute because a file URI can't be relative. Without the picture the icon
    // is simply not set.
    if (const auto icon = Content::Find(GameIcon)) {
        DeviceNotifications::SetIcon("file://" + std::filesystem::absolute(*icon).string());
    }
}

void LocalNotificationsModel::OnApplicationFocus(bool focus)
{
    if (focus) {
        CancelAll();
    } else {
        SetupNotifications();
    }
}

void LocalNotificationsModel::ToggleNotifications(bool active)
{
    if (active) {
        SetupNotifications();
    } else {
        CancelAll();
    }
}

void LocalNotificationsModel::CreateNotification(const std::string& title, const std::string& text, float seconds) const
{
    // The cast cuts off the fraction before the comparison: with a minimum of 60, 59.9 becomes 59
    // and is dropped, while 60.5 is scheduled as 60. The test for more than 0 holds even if the
    // minimum is 0, so work that is already over is not announced.
    const auto delay = static_cast<std::int64_t>(seconds);
    if (delay > 0 && delay >= _minSeconds) {
        DeviceNotifications::Schedule(title, text, delay);
    }
}

void LocalNotificationsModel::CancelAll()
{
    DeviceNotifications::CancelAll();
}

void LocalNotificationsModel::SetupNotifications()
{
    // Focus loss may be followed by quitting, and both end up here; clearing first keeps the same
    // work from being announced twice.
    CancelAll();
    ScheduleCrafts();
    ScheduleBuildingUpgrades();
    ScheduleToolUpgrade();
    ScheduleEnergy();
    ScheduleScavenging();
}

void LocalNotificationsModel::ScheduleCrafts()
{
    for (const auto& [workshop, batch] : _craft.GetAllCraftingItems()) {
        // An empty batch yields an empty item, so the check below leaves before `batch` is
        // dereferenced again.
        const Ref<IItem> item = batch ? _inventory.Get(batch->GetItemId()) : Ref<IItem>();
        // Gathering tools are left to `ScheduleToolUpgrade`, which has a message of its own for
        // them.
        if (!item || item->Category() == ItemCategory::GatheringTool || batch->IsCrafted()) {
            continue;
        }
        const std::string& name = batch->Count() < 2 ? item->NameSingular() : item->NamePlural();
        Schedule(Type::ItemCrafting, _time.GetSecondsLeft(batch->CraftDoneTime()), false, name);
    }
}

void LocalNotificationsModel::ScheduleBuildingUpgrades()
{
    for (const Ref<UpgradableObjectData>& building : _upgradables.AllUpgradableObjects()) {
        // Only a building in the middle of an upgrade has a finishing time worth announcing.
        if (building->IsMaxLevelReached() || building->State() != UpgradableObjectState::Upgrading) {
            continue;
        }
        Schedule(
            Type::ObjectUpgrade, _time.GetSecondsLeft(building->UpgradeDoneTime()), false, building->Settings().name);
    }
}

void LocalNotificationsModel::ScheduleToolUpgrade()
{
    const Ref<ICraftingItem> batch = _craft.GetCraftingItem(WorkshopId::Chimney);
    if (!batch || batch->IsCrafted()) {
        return;
    }
    // The typed lookup filters out a batch that makes something other than a gathering tool. The
    // level goes into the title only.
    if (const Ref<IGatheringTool> tool = _inventory.Get<IGatheringTool>(batch->GetItemId())) {
        Schedule(Type::GatheringToolUpgrade, _time.GetSecondsLeft(batch->CraftDoneTime()), true,
            std::to_string(tool->Level()));
    }
}

void LocalNotificationsModel::ScheduleEnergy()
{
    const Ref<IItem> energy = _inventory.Get(ItemId::Energy);
    // At full energy there is nothing to wait for.
    if (energy && !_renewables.IsMaxed(*energy)) {
        // No arguments are passed, but the message is still formatted, so a "{0}" in it would be
        // reported as malformed.
        Schedule(Type::EnergyRegenerated, static_cast<float>(_renewables.GetTimeToFull(ItemId::Energy)), false);
    }
}

void LocalNotificationsModel::ScheduleScavenging()
{
    // The two kinds of loot are independent: either manager may be absent, and both may schedule
    // in the same pass.
    if (const ScavengeIdleLootManager* idle = _scavenge.IdleLootManager(); idle && !idle->LootTimeCompleted()) {
        Schedule(Type::ScavengeIdleLootCompleted, _time.GetSecondsLeft(idle->GetIdleLootEndTime()), false);
    }
    if (const ScavengeHuntLootManager* hunt = _scavenge.HuntLootManager(); hunt && hunt->HuntInProgress()) {
        Schedule(Type::ScavengeHuntLootCompleted, _time.GetSecondsLeft(hunt->GetIdleLootEndTime()), false);
    }
}

const LocalNotificationMessageSettings* LocalNotificationsModel::Message(Type type) const
{
    const LocalNotificationMessageSettings* message = _settings.Local().LocalNotifications().GetMessage(type);
    if (!message) {
        OrvoLogger::LogError("There is no device notification message of the type {}", type);
    }
    return message;
}

// Defined here and not in the header, which is enough because it is private and its callers are in
// this file.
template <class... Arguments>
void LocalNotificationsModel::Schedule(Type type, float seconds, bool titleOnly, const Arguments&... arguments) const
{
    const LocalNotificationMessageSettings* message = Message(type);
    if (!message) {
        // Only this notification is lost; the other kinds are still scheduled.
        return;
    }
    // The texts come from settings, so their placeholders are checked only at run time. Both are
    // formatted before anything is scheduled, so an error in either one means no notification, not
    // half of one.
    try {
        const std::string title = FormulateText(message->Title(), arguments...);
        // With `titleOnly` the description is used as it stands: a "{0}" or "{{" in it would
        // appear literally.
        const std::string text =
            titleOnly ? message->Description() : FormulateText(message->Description(), arguments...);
        CreateNotification(title, text, seconds);
    } catch (const fmt::format_error& error) {
        OrvoLogger::LogError(
            "The device notification message of the type {} is not well formed: {}", type, error.what());
    }
}

}
