/*
 * Supplies the packaged service settings and the data folder's overrides as two separate values,
 * merging nothing itself.
 */
#include "engine/platform/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Engine::ServiceSettings {

Json Packaged()
{
    return Content::ReadJson("settings/services.json");
}

Json Overrides()
{
    const std::optional<std::string> text = DataFolder::Read("services.json");
    if (!text) {
        return {};
    }
    std::string error;
    const std::optional<Json> overrides = Json::Parse(*text, &error);
    if (!overrides) {
        Log::Error("services.json in the data folder is ignored: {}", error);
    }
    // Text that fails to parse thus gives the same null as an absent file.
    return overrides.value_or(Json());
}

}
