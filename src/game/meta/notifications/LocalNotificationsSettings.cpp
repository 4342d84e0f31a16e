/*
 * Reads the device messages and the shortest wait from the settings, then indexes the messages by
 * type so that GetMessage is a map lookup.
 */
#include "game/meta/notifications/LocalNotificationsSettings.h"

namespace Dustreach {

void LocalNotificationMessageSettings::Describe(Fields& fields)
{
    fields.Add("type", _type);
    fields.Add("title", _title);
    fields.Optional("description", _description);
}

void LocalNotificationsSettings::Describe(Fields& fields)
{
    fields.Add("minSeconds", _minSeconds).AtLeast(0);
    fields.Add("messages", _messages);
}

void LocalNotificationsSettings::AfterRead()
{
    // Cleared first, so that reading into the same object again doesn't take its old entries for
    // duplicates.
    _messageByType.clear();
    for (std::size_t index = 0; index < _messages.size(); ++index) {
        if (!_messageByType.try_emplace(_messages[index].NotificationType(), index).second) {
            throw ContentError(fmt::format(
                "messages[{}]: a second message of the type {}", index, _messages[index].NotificationType()));
        }
    }
}

const LocalNotificationMessageSettings* LocalNotificationsSettings::GetMessage(
    LocalNotificationMessageSettings::Type type) const
{
    // The map holds positions in `_messages`, so that list must not be reordered after AfterRead.
    const auto found = _messageByType.find(type);
    return found == _messageByType.end() ? nullptr : &_messages[found->second];
}

}
