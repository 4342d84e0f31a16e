/*
 * Describes the help desk's settings to the engine and builds the address of a request form with
 * four device fields filled in.
 */
#include "game/flow/HelpDeskSettings.h"

#include "engine/platform/Url.h"
#include "sdk/PlexoraInfo.h"

namespace Dustreach {

void HelpDeskSettings::Describe(Fields& fields)
{
    fields.Add("host", host);
    fields.Add("formId", formId);
    fields.Add("deviceIdField", deviceIdField);
    fields.Add("versionField", versionField);
    fields.Add("deviceModelField", deviceModelField);
    fields.Add("systemField", systemField);
}

std::string HelpDeskSettings::RequestFormAddress(const Plexora::PlexoraInfo& device) const
{
    // Field "12" with the value "a&b" becomes "&tf_12=a%26b"; unescaped, the value's own "&" would
    // begin another parameter. Ids go in as they are.
    const auto field = [](const std::string& id, const std::string& value) {
        return fmt::format("&tf_{}={}", id, Url::Escape(value));
    };
    return fmt::format("{}/hc/en-us/requests/new?ticket_form_id={}{}{}{}{}", host, formId,
        field(deviceIdField, device.deviceId), field(versionField, device.gameVersion),
        field(deviceModelField, device.deviceModel), field(systemField, device.deviceOS));
}

}
