#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// The numbers are those of the settings' "type".
ENGINE_ENUM(LocalNotificationType, ItemCrafting, ObjectUpgrade, GatheringToolUpgrade, EnergyRegenerated,
    ScavengeIdleLootCompleted, ScavengeHuntLootCompleted);

/// One message for the device, in the composite form: "{0}" takes the name of what is done, "{{" is a brace.
class LocalNotificationMessageSettings {
public:
    using Type = LocalNotificationType;

    void Describe(Fields& fields);

    [[nodiscard]] Type NotificationType() const { return _type; }
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const std::string& Description() const { return _description; }

private:
    Type _type = Type::ItemCrafting;
    std::string _title;
    std::string _description;
};

/// What the device says while the player is away, and the shortest wait worth saying it for.
class LocalNotificationsSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// Null, without a word, for a type that has no message.
    [[nodiscard]] const LocalNotificationMessageSettings* GetMessage(LocalNotificationMessageSettings::Type type) const;
    [[nodiscard]] int MinSeconds() const { return _minSeconds; }

private:
    int _minSeconds = 0;
    std::vector<LocalNotificationMessageSettings> _messages;
    std::map<LocalNotificationMessageSettings::Type, std::size_t> _messageByType;
};

}
