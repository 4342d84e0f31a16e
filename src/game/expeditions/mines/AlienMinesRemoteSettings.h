#pragma once

#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// The mines' part of the remote configuration. The balance record is read once, and the rest at each call.
class AlienMinesRemoteSettings : RemoteSettingsView {
public:
    AlienMinesRemoteSettings();

    [[nodiscard]] const AlienMinesConfig& Config() const { return _config; }
    /// The absolute task number from which the mines are offered.
    [[nodiscard]] int AlienMinesAvailabilityTask() const
    {
        return RemoteSettingsView::Config().alienMinesAvailabilityTask;
    }
    /// The share of a level's crystals that the extra-crystals video pays.
    [[nodiscard]] float AlienMinesCrystalsAdRewardPercent() const
    {
        return RemoteSettingsView::Config().alienMinesCrystalsPercentAdReward;
    }
    [[nodiscard]] int AllTasksCompletedShowTimesFromComingSoon() const
    {
        return RemoteSettingsView::Config().allTasksCompletedShowTimesFromComingSoon;
    }
    [[nodiscard]] int AllTasksCompletedShowTimesOnGameStart() const
    {
        return RemoteSettingsView::Config().allTasksCompletedShowTimesOnGameStart;
    }
    /// Seconds.
    [[nodiscard]] float AllTasksCompletedNotificationVisibilityDuration() const
    {
        return RemoteSettingsView::Config().allTasksCompletedNotificationVisibilityDuration;
    }

private:
    AlienMinesConfig _config;
};

}
