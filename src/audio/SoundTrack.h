#pragma once

#include "audio/SoundEffect.h"
#include "engine/animation/KeyedTrack.h"

namespace VarnekAudio {

struct SoundKey {
    Engine::Asset<SoundEffect> sound;
    float volume = 1.0f;

    void Describe(Engine::Fields& fields);
};

/// A timeline's sound effects, in 2D. Those that loop end with the timeline; the others ring out.
class SoundTrack final : public Engine::KeyedTrack<SoundKey> {
public:
    void End() override;

private:
    void Reach(const SoundKey& key) override;

    std::vector<Engine::Asset<SoundEffect>> _loops;
};

}
