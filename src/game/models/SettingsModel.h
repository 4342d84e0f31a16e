#pragma once

#include "game/models/ModelBase.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/models/settings/ScriptableSettingsCollection.h"

namespace Dustreach {

struct TaskSettings;

/// How every other model reaches configuration. It has loaded once the SDK has started.
class SettingsModel final : public ModelBase {
public:
    explicit SettingsModel(const ScriptableSettingsCollection& local)
        : _local(local)
    {
    }

    /// What the designers have written in content/settings/.
    [[nodiscard]] const ScriptableSettingsCollection& Local() const { return _local; }
    /// What the publisher can change. Throws before this model has loaded.
    [[nodiscard]] const RemoteSettingsProvider& Remote() const { return _remoteSettings.value(); }

    /// Story tasks are numbered from 0 across the whole sequence of scenes; any other task gives -1.
    [[nodiscard]] int GetAbsoluteTaskNumber(const TaskSettings& task) const;
    /// -1 when there are no tasks.
    [[nodiscard]] int GetAbsoluteLastTaskNumber() const { return static_cast<int>(_absoluteTaskNumber.size()) - 1; }

private:
    Routine PrepareModelAsync() override;
    void NumberTasks();

    const ScriptableSettingsCollection& _local;
    std::optional<RemoteSettingsProvider> _remoteSettings;
    std::map<const TaskSettings*, int> _absoluteTaskNumber;
};

}
