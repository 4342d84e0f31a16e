/*
 * Plays the flamethrower's start-up sound as it begins to appear and its loop once it has
 * appeared, until it starts to hide or is disabled.
 */
#include "game/sounds/FlameThrowerSounds.h"

#include "audio/Sounds.h"
#include "game/gameplay/gathering/GatheringToolView.h"

namespace Dustreach {

void FlameThrowerSounds::OnCreate()
{
    auto& view = Host().Get<Gameplay::GatheringToolView>();
    view.AppearanceStarted.Subscribe(this, [&view] {
        if (!view.IsOnTheBack()) {
            Sounds::Play(&Sounds::flamethrowerPreloop);
        }
    });
    view.AppearanceCompleted.Subscribe(this, [this, &view] {
        if (!view.IsOnTheBack()) {
            _isRoaring = true;
            Sounds::Play(&Sounds::flamethrowerLoop);
        }
    });
    view.HidingStarted.Subscribe(this, &FlameThrowerSounds::StopRoaring);
}

void FlameThrowerSounds::StopRoaring()
{
    // The flag makes a second call do nothing, so disabling after hiding does not stop a loop that
    // something else plays.
    if (std::exchange(_isRoaring, false)) {
        Sounds::StopAll(&Sounds::flamethrowerLoop);
    }
}

}
