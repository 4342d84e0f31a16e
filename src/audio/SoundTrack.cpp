/*
 * Plays each key's sound as the timeline reaches it and keeps the looping ones, which End stops.
 */
#include "audio/SoundTrack.h"

namespace VarnekAudio {

void SoundKey::Describe(Engine::Fields& fields)
{
    fields.Add("sound", sound);
    fields.Optional("volume", volume).AtLeast(0.0);
}

void SoundTrack::End()
{
    // Emptied in the same step, so a later run starts with no old loops.
    std::ranges::for_each(std::exchange(_loops, {}), StopAll);
}

void SoundTrack::Reach(const SoundKey& key)
{
    key.sound->Play(key.volume);
    if (key.sound->IsLoop()) {
        _loops.push_back(key.sound);
    }
}

}
