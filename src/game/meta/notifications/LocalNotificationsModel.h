#pragma once

#include "game/meta/notifications/LocalNotificationsSettings.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class CraftModel;
class InventoryModel;
class RenewableItemsModel;
class ScavengeModel;
class SettingsModel;
class TimeModel;
namespace Gameplay {
class UpgradableObjectsModel;
}

/// Tells the player, through the device, when the work left running is done: set up whenever the game goes to the
/// background or quits, and taken back when it comes to the front again.
class LocalNotificationsModel final : public ModelBase,
                                      public IOnApplicationFocusListener,
                                      public IOnApplicationPauseListener,
                                      public IOnApplicationQuitListener {
public:
    /// A desktop has no channels; the name is kept for devices that do.
    static constexpr std::string_view ChannelID = "default";

    LocalNotificationsModel(Gameplay::UpgradableObjectsModel& upgradables, CraftModel& craft, SettingsModel& settings,
        TimeModel& time, RenewableItemsModel& renewables, InventoryModel& inventory, ScavengeModel& scavenge);

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override { SetupNotifications(); }

    /// For a switch in the settings; nothing calls it yet.
    void ToggleNotifications(bool active);
    /// Schedules one, under the same rule of the shortest delay.
    void CreateNotification(const std::string& title, const std::string& text, float seconds) const;
    /// The composite form: "{0}" and on for the arguments, "{{" for a brace.
    template <class... Arguments>
    [[nodiscard]] static std::string FormulateText(std::string_view text, const Arguments&... arguments)
    {
        return fmt::format(fmt::runtime(text), arguments...);
    }

private:
    using Type = LocalNotificationMessageSettings::Type;

    void SetupNotifications();
    void CancelAll();
    void ScheduleCrafts();
    void ScheduleBuildingUpgrades();
    void ScheduleToolUpgrade();
    void ScheduleEnergy();
    void ScheduleScavenging();
    /// Null, and logged, when the settings lack the type.
    [[nodiscard]] const LocalNotificationMessageSettings* Message(Type type) const;
    /// The message's title and text formatted with the arguments, or only its title when `titleOnly`.
    template <class... Arguments>
    void Schedule(Type type, float seconds, bool titleOnly, const Arguments&... arguments) const;

    Gameplay::UpgradableObjectsModel& _upgradables;
    CraftModel& _craft;
    SettingsModel& _settings;
    TimeModel& _time;
    RenewableItemsModel& _renewables;
    InventoryModel& _inventory;
    ScavengeModel& _scavenge;
    int _minSeconds;
};

}
