/*
 * Registers the listener and the source with Types in one call.
 */
#include "engine/sound/SoundTypes.h"

#include "engine/sound/AudioSource.h"

namespace Engine {

void RegisterSoundTypes()
{
    Types::Register<AudioListener, AudioSource>();
}

}
