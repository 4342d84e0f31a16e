/*
 * Registers the sound components with `Types` in one call, grouped by character, music, weapons,
 * enemies, props and interface. A new component of this kind has to be added to a list here to be
 * registered with the rest.
 */
#include "game/sounds/SoundTriggerTypes.h"

#include "game/items/FlyingCurrencySounds.h"
#include "game/sounds/CharacterAmbience.h"
#include "game/sounds/CharacterFootsteps.h"
#include "game/sounds/EnemySounds.h"
#include "game/sounds/FlameThrowerSounds.h"
#include "game/sounds/GunSound.h"
#include "game/sounds/HorseAnimationEventsListener.h"
#include "game/sounds/MusicTriggers.h"
#include "game/sounds/PropSounds.h"
#include "game/sounds/UiEntitySounds.h"

namespace Dustreach {

void RegisterSoundTriggerTypes()
{
    Types::Register<AmbientAreaId, CharacterAmbience, CharacterFootsteps, FootstepsSurfaceId>();
    Types::Register<AudioLoadingMute, CinematicMusicClip, CinematicMusicClips, MusicDelayer,
        OnObjectDestroyMusicTrigger>();
    Types::Register<FlameThrowerSounds, GunSound>();
    Types::Register<EnemySounds, BugSounds, EggSounds, ScoutSounds, AlienMasterSounds>();
    Types::Register<CrowSound, HorseAnimationEventsListener, PropIdleSoundTrigger, SimpleSoundTrigger>();
    // `FlyingCurrencySounds` is declared among the items but is registered here with the interface
    // sounds.
    Types::Register<FlyingCurrencySounds, UiEntitySounds, UiWindowSounds>();
}

}
