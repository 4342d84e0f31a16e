#pragma once

#include "audio/SoundEffect.h"

namespace VarnekAudio {

ENGINE_ENUM(AmbientAreaType, Default, NearWater, Forest, NearAlienShip, InCave, NearFemChiefNpc, NearMimic, NearTank,
    InTownMine);

/// Comes due on its first step, and then after random stretches of game time.
struct RandomInterval {
    float minTimeBetweenPlays = 1.0f;
    float maxTimeBetweenPlays = 5.0f;
    float timer = 0.0f;
    float nextPlayTime = 0.0f;

    void Describe(Engine::Fields& fields);
    /// Counts this frame; true when it is time to play.
    bool Step();
};

/// One of a preset's voices: every so often it plays one of its effects.
class SoundLayer {
public:
    void Describe(Engine::Fields& fields);

    void Step();
    void Stop();
    void StopSmoothly();

private:
    std::vector<Engine::Asset<SoundEffect>> _soundEffects;
    RandomInterval _interval;
    float _stopFadeDuration = 3.0f;
    Engine::Asset<SoundEffect> _current;
};

/// The ambience of one place. Its layers keep their timers while another preset plays.
struct AmbientSoundPreset {
    std::vector<SoundLayer> soundLayers;

    /// By its name in settings/audio/ambience/.
    [[nodiscard]] static std::shared_ptr<AmbientSoundPreset> Load(const std::string& name);

    void Describe(Engine::Fields& fields) { fields.Add("soundLayers", soundLayers); }
};

struct AmbAreaSoundData {
    std::map<AmbientAreaType, Engine::Asset<AmbientSoundPreset>> ambientSounds;

    /// `Default` gives the scene's own preset. Empty for an area that has none.
    [[nodiscard]] Engine::Asset<AmbientSoundPreset> TryGetAmbPreset(AmbientAreaType areaType) const;
};

}
