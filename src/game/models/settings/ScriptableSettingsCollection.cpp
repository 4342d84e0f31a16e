/*
 * Reads each settings record from its own content file while the collection is being constructed,
 * then returns const references to the records. The work happens in the member initializers of
 * Files, so there is no separate load step to call.
 */
#include "game/models/settings/ScriptableSettingsCollection.h"

#include "game/bridges/GameAdSettings.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/scenes/ScenesSettings.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/graphics/GlobalTintSettings.h"

namespace Dustreach {

namespace {

/// A record that reads itself from settings/.
template <class T>
struct SettingsFile {
    // The name is only the last part of the path: "tasks" reads "settings/tasks". The record is
    // default-constructed first and then filled, so T needs a default constructor.
    explicit SettingsFile(std::string_view name) { Content::Read(fmt::format("settings/{}", name), record); }

    T record;
};

}

// Files are read in the order of these members, so a record whose reading needs another must stand
// after it.
struct ScriptableSettingsCollection::Files {
    SettingsFile<GlobalProgressSettings> globalProgress{"global-progress"};
    SettingsFile<TasksSettings> tasks{"tasks"};
    SettingsFile<GameAdSettings> gameAds{"game-ads"};
    SettingsFile<ScenesSettings> scenes{"scenes"};
    SettingsFile<GlobalTintSettings> globalTint{"global-tint"};
};

ScriptableSettingsCollection::ScriptableSettingsCollection()
    : _files(std::make_unique<Files>())
{
}

ScriptableSettingsCollection::~ScriptableSettingsCollection() = default;

// clang-format off
using Collection = ScriptableSettingsCollection;
const GlobalProgressSettings& Collection::GlobalProgress() const { return _files->globalProgress.record; }
const ScenesSettings& Collection::Scenes() const { return _files->scenes.record; }
const GlobalTintSettings& Collection::GlobalTint() const { return _files->globalTint.record; }
const TasksSettings& Collection::Tasks() const { return _files->tasks.record; }
const GameAdSettings& Collection::GameAds() const { return _files->gameAds.record; }
// clang-format on

}
