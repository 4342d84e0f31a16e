/*
 * Plays effects named by pointers to members of the current Sounds, and moves the mixer's volumes
 * and filters for cinematics, mines, loading, muffling and camera focus. Several of these drive
 * the same parameters, GameMusicVol above all, so the long transitions carry names by which others
 * kill them or see that they are running. The cinematic and loading flags go up at the start and
 * come down in a delayed call after the end, which a new start has to stop.
 */
#include "audio/Sounds.h"

#include "audio/AudioManager.h"
#include "audio/MixerTween.h"
#include "audio/MusicPlayer.h"
#include "engine/animation/Tweens.h"

namespace VarnekAudio {

using namespace Engine;

namespace {

// The mixer's parameters.
constexpr const char* GameVol = "GameVol";
constexpr const char* GameMusicVol = "GameMusicVol";
constexpr const char* CinematicsVol = "CinematicsVol";
constexpr const char* CinematicsMusicVol = "CinematicsMusicVol";
constexpr const char* AmbVol = "AmbVol";
constexpr const char* MusicBlockerVol = "MusicBlockerVol";
constexpr const char* GameSoundsFilter = "GameSoundsFilter";
constexpr const char* GameMusicFilter = "GameMusicFilter";
constexpr const char* AmbFilter = "AmbFilter";

// The names of the transitions that others cancel or wait for.
constexpr const char* CinematicStartId = "CinematicStart";
constexpr const char* CinematicEndId = "CinematicEnd";
constexpr const char* EnterMineId = "EnterMine";
constexpr const char* ExitMineId = "ExitMine";
constexpr const char* FocusingId = "Focusing";

// The cutoff to which UnMuffle and CameraUnfocus return. It lies above the range of human hearing,
// so it stands for no muffling.
constexpr float OpenFilterHz = 22000.0f;
constexpr float MuffledAmbienceHz = 500.0f;
constexpr float FocusFilterHz = 7000.0f;
constexpr float FocusLevel = -5.0f;
constexpr float MineMusicLevel = -6.0f;
constexpr float ReverbLevel = 10.0f;
constexpr float AmbienceLevelAlone = -6.0f;
constexpr float AmbienceLevelUnderMusic = -12.0f;

constexpr float MuteSeconds = 0.01f;
constexpr float UnmuteSeconds = 0.15f;
constexpr float FocusSeconds = 0.25f;
constexpr float AmbienceFilterSeconds = 0.25f;
constexpr float AftermathSeconds = 1.0f;

// Either name can leave a long tween on GameMusicVol: 60 seconds for entering, 10 for leaving. The
// music crossfade and the reverb that came with it are not undone.
void KillMineTransitions()
{
    Tweens::Kill(EnterMineId);
    Tweens::Kill(ExitMineId);
}

// The cinematic and mine tweens last up to 60 seconds and drive GameMusicVol, which a camera focus
// also moves, in 0.25 seconds. The camera's calls ask here first, so that they do not pull the
// level away midway.
bool IsLongTransitionRunning()
{
    return std::ranges::any_of(std::array{CinematicEndId, CinematicStartId, ExitMineId, EnterMineId},
        [](std::string_view id) { return Tweens::IsPlaying(id); });
}

// Moves both game volumes to one level and both game filters to one cutoff; the ambience is left
// alone. The shared id lets a later call kill all four tweens at once.
void TweenFocus(float level, float frequency, const std::string& id = {})
{
    for (const char* volume : {GameVol, GameMusicVol}) {
        TweenMixer(volume, level, FocusSeconds).Unscaled(false).Named(id);
    }
    for (const char* filter : {GameMusicFilter, GameSoundsFilter}) {
        TweenMixer(filter, frequency, FocusSeconds).Unscaled(false).Named(id);
    }
}

void CrossfadeMusic(MusicState state, float fadeOut, float fadeIn)
{
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->GetMusicPlayer().ApplyMusic(state, fadeOut, fadeIn);
    }
}

// Having no audio manager counts as silence, just as muted music or a disabled player does.
bool IsMusicHeard()
{
    const AudioManager* manager = AudioManager::Instance();
    return manager && !manager->IsMusicMuted() && manager->GetMusicPlayer().MusicEnabled();
}

}

Sounds* Sounds::Current()
{
    const AudioManager* manager = AudioManager::Instance();
    return manager ? &manager->GetSounds() : nullptr;
}

void Sounds::Play(Effect Sounds::*effect)
{
    if (const Sounds* sounds = Current()) {
        // Qualified, because the plain name would find this class's own Play, which takes a member
        // pointer, and not the free function.
        VarnekAudio::Play(sounds->*effect);
    }
}

void Sounds::Play3D(Effect Sounds::*effect, Vec3 position)
{
    if (const Sounds* sounds = Current()) {
        VarnekAudio::Play3D(sounds->*effect, position);
    }
}

void Sounds::StopAll(Effect Sounds::*effect)
{
    if (const Sounds* sounds = Current()) {
        VarnekAudio::StopAll(sounds->*effect);
    }
}

void Sounds::FlyingResourceSounds::Describe(Fields& fields)
{
    fields.Optional("spawn", spawn);
    fields.Optional("count", count);
}

void Sounds::Describe(Fields& fields)
{
    DescribeEffects(fields);
    fields.Optional("defaultsSounds", defaultsSounds);
    fields.Optional("flyingResourceMappings", flyingResourceMappings);
    // Read from the top level of the data, though the field sits inside a nested struct; the
    // ambient sounds below are too.
    fields.Optional("footstepSounds", footstepSoundsData.footstepSounds);
    fields.Optional("ambientSounds", ambAreaSoundData.ambientSounds);
    fields.Optional("dynamicFootstepsEnabled", dynamicFootstepsEnabled);
    fields.Optional("dynamicAmbEnabled", dynamicAmbEnabled);
    fields.Optional("silent", _silent);
    fields.Optional("audible", _audible);
}

// Switching on sets the three wet levels to 0 and ReverbVol to 10; switching off sets all four to
// silence. The values jump, with no tween. AfterRead switches it off.
void Sounds::ToggleReverb(bool isOn)
{
    AudioMixer& mixer = AudioMixer::Instance();
    for (const char* wet : {"ReverbWet", "ReverbEQWet", "ReverbHipassWet"}) {
        mixer.Set(wet, isOn ? 0.0f : AudioMixer::SilentDecibels);
    }
    mixer.Set("ReverbVol", isOn ? ReverbLevel : AudioMixer::SilentDecibels);
}

// The first caller holds the filters and may call again to change the frequency: a holder that
// asks for 800 and then 400 ends at 400, while another object's call in between is ignored. The
// ambience goes to its fixed 500 Hz whatever frequency is asked for.
void Sounds::Muffle(float frequency, const Object* muffler, float duration)
{
    if (!_muffler || _muffler == muffler) {
        FilterGame(frequency, MuffledAmbienceHz, duration);
        _muffler = muffler;
    }
}

// Does nothing for an object that is not the holder, so each Muffle needs its UnMuffle from the
// same object before another can take over.
void Sounds::UnMuffle(const Object* muffler, float duration)
{
    if (_muffler == muffler) {
        FilterGame(OpenFilterHz, OpenFilterHz, duration);
        _muffler.Reset();
    }
}

void Sounds::CinematicStart()
{
    // The fades of an earlier end drive the same four volumes the other way and may run for up to
    // 8 seconds.
    Tweens::Kill(CinematicEndId);
    TweenMixer(CinematicsVol, _audible, 0.5f).Named(CinematicStartId);
    TweenMixer(GameVol, _silent, 1.0f).Named(CinematicStartId);
    TweenMixer(CinematicsMusicVol, _audible, 0.5f).Named(CinematicStartId);
    TweenMixer(GameMusicVol, _silent, 7.0f).Named(CinematicStartId);
    // Without this, the delayed call of the last cinematic could lower the flag during this one:
    // with an end at 0 s and a start at 0.5 s, it would drop at 1 s.
    _cinematicAftermath.Stop();
    _cinematicIsPlaying = true;
}

void Sounds::CinematicEnd()
{
    // A mine tween may still be driving GameMusicVol and would contend with its return to _audible
    // below.
    KillMineTransitions();
    Tweens::Kill(CinematicStartId);
    TweenMixer(CinematicsVol, _silent, 5.0f).Named(CinematicEndId);
    TweenMixer(GameVol, _audible, 0.75f).Named(CinematicEndId);
    TweenMixer(CinematicsMusicVol, _silent, 7.5f).Named(CinematicEndId);
    TweenMixer(GameMusicVol, _audible, 8.0f).Named(CinematicEndId);
    // Unscaled, so the flag comes down even while game time stands still. The fades above run on
    // after it, so the camera's calls stay ignored for longer than the flag is up.
    _cinematicAftermath = CallAfterUnscaled(this, AftermathSeconds, [this] { _cinematicIsPlaying = false; });
}

void Sounds::EnterMine()
{
    // Both names are killed, so that a quick exit and return leaves a single mine tween on
    // GameMusicVol.
    KillMineTransitions();
    TweenMixer(GameMusicVol, MineMusicLevel, 60.0f).Named(EnterMineId);
    CrossfadeMusic(MusicState::Mine, 10.0f, 20.0f);
    ToggleReverb(true);
}

void Sounds::ExitMine()
{
    KillMineTransitions();
    TweenMixer(GameMusicVol, _audible, 10.0f).Named(ExitMineId);
    CrossfadeMusic(MusicState::GamePlay, 2.5f, 7.0f);
    ToggleReverb(false);
}

void Sounds::LoadingStart()
{
    TweenMixer(GameVol, _silent, MuteSeconds);
    MuteAmbience();
    // Keeps the delayed call of an earlier LoadingEnd from dropping the flag during this loading.
    _loadingAftermath.Stop();
    _gameIsLoading = true;
    KillMineTransitions();
}

void Sounds::LoadingEnd()
{
    TweenMixer(GameVol, _audible, UnmuteSeconds);
    UnmuteAmbience();
    _loadingAftermath = CallAfterUnscaled(this, AftermathSeconds, [this] { _gameIsLoading = false; });
}

void Sounds::MuteAmbience()
{
    TweenMixer(AmbVol, _silent, MuteSeconds);
}

// The level is chosen once, at the call: -12 under music, -6 without. Music that starts or stops
// later does not change it until the next call.
void Sounds::UnmuteAmbience()
{
    TweenMixer(AmbVol, IsMusicHeard() ? AmbienceLevelUnderMusic : AmbienceLevelAlone, UnmuteSeconds);
}

void Sounds::CameraFocus()
{
    if (!IsLongTransitionRunning()) {
        TweenFocus(FocusLevel, FocusFilterHz, FocusingId);
    }
}

void Sounds::CameraUnfocus()
{
    if (!IsLongTransitionRunning()) {
        // Stops a focus that is still under way, whose tweens drive the same two volumes and two
        // filters.
        Tweens::Kill(FocusingId);
        TweenFocus(_audible, OpenFilterHz);
    }
}

// Works on a parameter of its own, so the fades on the music volumes go on undisturbed. Silence
// comes at once, while UnblockMusic takes 10 seconds to bring the music back.
void Sounds::BlockMusic()
{
    AudioMixer::Instance().Set(MusicBlockerVol, _silent);
}

void Sounds::UnblockMusic()
{
    TweenMixer(MusicBlockerVol, _audible, 10.0f).Unscaled(false);
}

void Sounds::ShellSoundAddon(ShellSoundType soundType, Vec3 position) const
{
    // There is no default case, so that compiler warnings can point out a new ShellSoundType
    // without a sound.
    switch (soundType) {
    case ShellSoundType::Plastic: return VarnekAudio::Play3D(shellPlastic, position);
    case ShellSoundType::Metal: return VarnekAudio::Play3D(shellMetal, position);
    case ShellSoundType::MetalBig: return VarnekAudio::Play3D(shellMetalBig, position);
    case ShellSoundType::None: return;
    }
}

// Each string is the field's key in the data, so a rename here needs the same rename there. All
// are optional, and an effect left unset is simply not heard.
void Sounds::DescribeEffects(Fields& fields)
{
    fields.Optional("click", click);
    fields.Optional("footstep", footstep);
    fields.Optional("hitDebris", hitDebris);
    fields.Optional("hitBase", hitBase);
    fields.Optional("swingTool", swingTool);
    fields.Optional("destroy", destroy);
    fields.Optional("collect", collect);
    fields.Optional("collectItem", collectItem);
    fields.Optional("claim", claim);
    fields.Optional("upgrade", upgrade);
    fields.Optional("notificationShow", notificationShow);
    fields.Optional("notificationHide", notificationHide);
    fields.Optional("taskComplete", taskComplete);
    fields.Optional("purchase", purchase);
    fields.Optional("purchaseFailError", purchaseFailError);
    fields.Optional("shellMetal", shellMetal);
    fields.Optional("shellMetalBig", shellMetalBig);
    fields.Optional("shellPlastic", shellPlastic);
    fields.Optional("equipmentEquip", equipmentEquip);
    fields.Optional("equipmentUnEquip", equipmentUnEquip);
    fields.Optional("equipmentUpgradeSuccess", equipmentUpgradeSuccess);
    fields.Optional("equipmentUpgradeFail", equipmentUpgradeFail);
    fields.Optional("cpUp", cpUp);
    fields.Optional("cpDown", cpDown);
    fields.Optional("shopChestOpen", shopChestOpen);
    fields.Optional("itemStartFlight", itemStartFlight);
    fields.Optional("claimDaily", claimDaily);
    fields.Optional("expGoalDone", expGoalDone);
    fields.Optional("upgradeParticles", upgradeParticles);
    fields.Optional("perkUnlocked", perkUnlocked);
    fields.Optional("flamethrowerPreloop", flamethrowerPreloop);
    fields.Optional("flamethrowerPostloop", flamethrowerPostloop);
    fields.Optional("flamethrowerLoop", flamethrowerLoop);
}

// The duration holds for the game's sounds and music; the ambience takes AmbienceFilterSeconds
// instead. In a cave the ambience filter is left as it is, on muffling and unmuffling alike.
void Sounds::FilterGame(float frequency, float ambienceFrequency, float duration)
{
    TweenMixer(GameSoundsFilter, frequency, duration);
    TweenMixer(GameMusicFilter, frequency, duration);
    if (!_inCave) {
        TweenMixer(AmbFilter, ambienceFrequency, AmbienceFilterSeconds);
    }
}

}
