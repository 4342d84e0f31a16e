/*
 * Prepares sound tests: the constructor registers the audio types and writes the music tones, and
 * the static helpers spawn a manager and build effects from JSON. A derived fixture can call
 * `StartManager` in a member initialiser, because this constructor has finished by then.
 */
#pragma once

#include "audio/AudioManager.h"
#include "audio/AudioTypes.h"
#include "support/SoundTest.h"

/// The game's own mixer and sounds, with pure tones for music so that tests can tell what is heard.
class AudioFixture : public SoundTest {
protected:
    static constexpr float GameMusicHz = 300.0f;
    static constexpr float MineMusicHz = 500.0f;

    AudioFixture()
    {
        VarnekAudio::RegisterAudioTypes();
        WriteTone("tones/game", GameMusicHz, 1.0f);
        WriteTone("tones/mine", MineMusicHz, 1.0f);
    }

    static VarnekAudio::AudioManager& StartManager()
    {
        // Both players sit on the manager's own object. Two looping music sources, A and B, let
        // one track fade out while the next fades in.
        return Spawn(R"({
            "AudioManager": {"sounds": "settings/audio/sounds", "musicPlayer": ".", "ambientSoundPlayer": "."},
            "MusicPlayer": {"musicEnabled": true, "finalMusicVol": 0.5, "sourceA": "A", "sourceB": "B",
                            "musicPairs": {"GamePlay": "tones/game", "Mine": "tones/mine"}},
            "AmbientSoundPlayer": {"defaultPreset": "desert", "scenePresetMappings": {"cavescene": "cave"}},
            "children": [{"name": "A", "AudioSource": {"group": "GameMusic", "loop": true}},
                         {"name": "B", "AudioSource": {"group": "GameMusic", "loop": true}}]})")
            .Get<VarnekAudio::AudioManager>();
    }

    // Starts from a default effect, so `{}` gives one without clips.
    static Engine::Asset<VarnekAudio::SoundEffect> EffectFrom(std::string_view json)
    {
        auto effect = std::make_shared<VarnekAudio::SoundEffect>();
        Engine::Reader reader("test");
        Engine::Codec<VarnekAudio::SoundEffect>::Read(*effect, Engine::Json::Parse(json).value(), reader);
        return Engine::Asset(effect);
    }
};
