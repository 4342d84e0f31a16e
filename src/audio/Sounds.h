#pragma once

#include "audio/AmbientSoundPreset.h"
#include "audio/FootstepSoundsData.h"

namespace VarnekAudio {

ENGINE_ENUM(ShellSoundType, None, Plastic, Metal, MetalBig);

/// The effects that code plays by name, and every change of the mixer's levels and filters.
///
///     Sounds::Play(&Sounds::claim);
///     if (Sounds* sounds = Sounds::Current()) { sounds->CinematicStart(); }
class Sounds final : public Engine::Object {
public:
    using Effect = Engine::Asset<SoundEffect>;

    struct FlyingResourceSounds {
        Effect spawn;
        Effect count;

        void Describe(Engine::Fields& fields);
    };

    /// The audio manager's; null while there is none.
    [[nodiscard]] static Sounds* Current();
    // These do nothing while there is no audio manager, or when the effect is not set.
    static void Play(Effect Sounds::*effect);
    static void Play3D(Effect Sounds::*effect, Engine::Vec3 position);
    static void StopAll(Effect Sounds::*effect);

    Effect click;
    Effect footstep;
    Effect hitDebris;
    Effect hitBase;
    Effect swingTool;
    Effect destroy;
    Effect collect;
    Effect collectItem;
    Effect claim;
    Effect upgrade;
    Effect notificationShow;
    Effect notificationHide;
    Effect taskComplete;
    Effect purchase;
    Effect purchaseFailError;
    Effect shellMetal;
    Effect shellMetalBig;
    Effect shellPlastic;
    Effect equipmentEquip;
    Effect equipmentUnEquip;
    Effect equipmentUpgradeSuccess;
    Effect equipmentUpgradeFail;
    Effect cpUp;
    Effect cpDown;
    Effect shopChestOpen;
    Effect itemStartFlight;
    Effect claimDaily;
    Effect expGoalDone;
    Effect upgradeParticles;
    Effect perkUnlocked;
    Effect flamethrowerPreloop;
    Effect flamethrowerPostloop;
    Effect flamethrowerLoop;

    FlyingResourceSounds defaultsSounds;
    /// By the item's name.
    std::map<std::string, FlyingResourceSounds> flyingResourceMappings;
    FootstepSoundsData footstepSoundsData;
    AmbAreaSoundData ambAreaSoundData;
    bool dynamicFootstepsEnabled = false;
    bool dynamicAmbEnabled = false;

    void Describe(Engine::Fields& fields);
    void AfterRead() { ToggleReverb(false); }

    // Both stay true for a second after the end.
    [[nodiscard]] bool CinematicIsPlaying() const { return _cinematicIsPlaying; }
    [[nodiscard]] bool GameIsLoading() const { return _gameIsLoading; }

    void ToggleReverb(bool isOn);
    /// One muffler at a time: others are ignored until it has called `UnMuffle`.
    void Muffle(float frequency, const Engine::Object* muffler, float duration);
    void UnMuffle(const Engine::Object* muffler, float duration);
    void CinematicStart();
    void CinematicEnd();
    void EnterMine();
    void ExitMine();
    void EnterCave() { _inCave = true; }
    void ExitCave() { _inCave = false; }
    void LoadingStart();
    void LoadingEnd();
    void MuteAmbience();
    /// The ambience is louder when there is no music.
    void UnmuteAmbience();
    // Both follow game time, and give way to a cinematic or a change of the mines.
    void CameraFocus();
    void CameraUnfocus();
    void BlockMusic();
    void UnblockMusic();
    void ShellSoundAddon(ShellSoundType soundType, Engine::Vec3 position) const;

private:
    void DescribeEffects(Engine::Fields& fields);
    void FilterGame(float frequency, float ambienceFrequency, float duration);

    /// The two levels of the volume parameters, in dB.
    float _silent = Engine::AudioMixer::SilentDecibels;
    float _audible = 0.0f;
    bool _inCave = false;
    bool _cinematicIsPlaying = false;
    bool _gameIsLoading = false;
    Engine::RoutineHandle _cinematicAftermath;
    Engine::RoutineHandle _loadingAftermath;
    Engine::Handle<const Engine::Object> _muffler;
};

}
