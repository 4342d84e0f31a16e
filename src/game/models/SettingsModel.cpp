#include "game/models/SettingsModel.h"

#include "sdk/Plexora.h"

namespace Dustreach {

int SettingsModel::GetAbsoluteTaskNumber(const TaskSettings& task) const
{
    const auto entry = _absoluteTaskNumber.find(&task);
    return entry != _absoluteTaskNumber.end() ? entry->second : -1;
}

Routine SettingsModel::PrepareModelAsync()
{
    // The views parse their texts once, so they wait until the SDK has filled the configuration in.
    while (!Plexora::Initialized()) {
        co_await NextFrame();
    }
    _remoteSettings.emplace();
}

}
