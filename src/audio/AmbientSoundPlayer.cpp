/*
 * Keeps one ambience preset current and steps its layers every frame. A loaded scene chooses the
 * preset by name, and UpdatePreset can replace it in between. The sound volume acts as a switch:
 * at zero the layers are stopped and no longer stepped, until it rises again.
 */
#include "audio/AmbientSoundPlayer.h"

#include "audio/AudioManager.h"
#include "framework/StringExtensions.h"

namespace VarnekAudio {

using namespace Engine;

void AmbientSoundPlayer::Describe(Fields& fields)
{
    fields.Optional("scenePresetMappings", _scenePresetMappings);
    fields.Optional("exceptionScenes", _exceptionScenes);
    fields.Optional("defaultPreset", _defaultPreset);
}

// Asking for the preset that is already current changes nothing, so its sounds play on.
void AmbientSoundPlayer::UpdatePreset(Preset preset)
{
    if (preset != _currentPreset) {
        // Must come before SetPreset, since CurrentLayers looks at whatever preset is current.
        std::ranges::for_each(CurrentLayers(), &SoundLayer::StopSmoothly);
        SetPreset(std::move(preset));
    }
}

void AmbientSoundPlayer::LoadPresetForScene(const std::string& sceneName)
{
    // This comparison is exact, while PresetOf ignores case. An excepted scene leaves the initial
    // preset alone as well as the current one.
    if (std::ranges::count(_exceptionScenes, sceneName) > 0) {
        Log::Info("{} is in the exceptions list. Ignoring this scene for ambient sounds.", sceneName);
        return;
    }
    Log::Info("Attempting to load preset for scene: {}", sceneName);
    _initialScenePreset = PresetOf(sceneName);
    SetPreset(_initialScenePreset);
}

void AmbientSoundPlayer::OnCreate()
{
    _exceptionScenes.insert(_exceptionScenes.end(), {"PersistentScene", "GameLoadingScene"});
}

void AmbientSoundPlayer::OnEnable()
{
    Scenes::SceneLoaded().Subscribe(this, [this](LoadedScene& scene) { LoadPresetForScene(scene.Name()); });
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->SoundVolumeChange.Subscribe(this, &AmbientSoundPlayer::HandleSoundVolumeChange);
    }
}

void AmbientSoundPlayer::OnDisable()
{
    // The handlers hold `this`, so they are dropped whenever the component is disabled.
    Scenes::SceneLoaded().Unsubscribe(this);
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->SoundVolumeChange.Unsubscribe(this);
    }
}

void AmbientSoundPlayer::Update()
{
    // While this is false the layers' timers stand still, and they go on from there afterwards.
    if (_active) {
        std::ranges::for_each(CurrentLayers(), &SoundLayer::Step);
    }
}

void AmbientSoundPlayer::HandleSoundVolumeChange(float volume)
{
    _active = !Approximately(volume, 0.0f);
    if (!_active) {
        std::ranges::for_each(CurrentLayers(), &SoundLayer::Stop);
    }
}

AmbientSoundPlayer::Preset AmbientSoundPlayer::PresetOf(std::string_view sceneName) const
{
    // The first matching entry wins, so a later one with the same name is never reached.
    for (const auto& [name, preset] : _scenePresetMappings) {
        if (Orvo::EqualsIgnoringCase(name, sceneName)) {
            return preset;
        }
    }
    Log::Warning("No specific preset found for scene {}. Using default preset, if available.", sceneName);
    return _defaultPreset;
}

std::span<SoundLayer> AmbientSoundPlayer::CurrentLayers() const
{
    // With no preset the span is empty, which spares the callers a null check.
    return _currentPreset ? std::span(_currentPreset->soundLayers) : std::span<SoundLayer>();
}

}
