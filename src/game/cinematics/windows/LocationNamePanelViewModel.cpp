/*
 * Builds the two texts of the title card and decides when it goes. Both texts are fixed in the
 * constructor from the current scene and the settings; after that the seconds tick drives
 * `HideIfDue`, which removes the panel once its time is up.
 */
#include "game/cinematics/windows/LocationNamePanelViewModel.h"

#include "framework/StringExtensions.h"
#include "game/cinematics/windows/LocationNamePanel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/scenes/ScenesSettings.h"
#include "game/gameplay/SessionClock.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"

namespace Dustreach {

namespace {

constexpr float Lifetime = 4.0f;

std::string TitleOf(Scene scene, const ScenesSettings& scenes)
{
    const SceneSettings* entry = scenes.Get(scene);
    // A scene without settings still gets a title, with nothing between the dashes.
    return fmt::format("- {} -", entry ? ToUpper(entry->name) : "");
}

std::string EpisodeOf(Scene scene, const GlobalProgressSettings& story)
{
    const auto& sequence = story.scenesSequence;
    const auto found = std::ranges::find(sequence, scene);
    // Episodes count from 1: the third scene of the sequence has index 2 and gives "Episode 3". A
    // scene outside the sequence gives "Episode 0".
    return fmt::format("Episode {}", found == sequence.end() ? 0 : found - sequence.begin() + 1);
}

}

LocationNamePanelViewModel::LocationNamePanelViewModel(
    const SettingsModel& settings, const GlobalProgressModel& progress, UIModel& ui, TimeModel& time)
    : _ui(ui)
    , _locationName(TitleOf(progress.CurrentScene(), settings.Local().Scenes()))
    , _episodeName(EpisodeOf(progress.CurrentScene(), settings.Local().GlobalProgress()))
    , _hideTime(SessionClock::Now() + Lifetime)
{
    time.SecondsTick.Subscribe(this, &LocationNamePanelViewModel::HideIfDue);
}

void LocationNamePanelViewModel::Hide()
{
    _ui.HideOverlayingPanel<LocationNamePanel>();
}

void LocationNamePanelViewModel::HideIfDue()
{
    // Checked on ticks, so the panel can outstay its time slightly: shown at 10.3, it is due at
    // 14.3 and goes on the first tick from then on.
    if (_hideTime <= SessionClock::Now()) {
        // Pushes the due time out of reach, so later ticks do not hide the panel a second time.
        _hideTime = std::numeric_limits<float>::max();
        Hide();
    }
}

}
