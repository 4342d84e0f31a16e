/*
 * Registers the audio components with the engine's type registry in one call.
 */
#include "audio/AudioTypes.h"

#include "audio/AmbientSoundPlayer.h"
#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundTrack.h"

namespace VarnekAudio {

void RegisterAudioTypes()
{
    Engine::Types::Register<AmbientSoundPlayer, AnimationSound, AudioListenerHelper, AudioManager, Muffle, MusicPlayer,
        SoundOnEnableDisable>();
    // Registered under "Sound", which differs from the class name.
    Engine::Types::RegisterAs<SoundTrack>("Sound");
}

}
