#pragma once

#include "audio/AmbientSoundPreset.h"

namespace VarnekAudio {

/// Picks an ambience for every scene that loads, and plays the layers of the current one.
class AmbientSoundPlayer final : public Engine::Component {
public:
    using Preset = Engine::Asset<AmbientSoundPreset>;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] const Preset& CurrentPreset() const { return _currentPreset; }
    /// The one chosen for the scene that loaded last.
    [[nodiscard]] const Preset& InitialScenePreset() const { return _initialScenePreset; }

    /// Fades out what the old preset is playing.
    void UpdatePreset(Preset preset);
    /// Lets what the old preset is playing run to its end.
    void SetPreset(Preset preset) { _currentPreset = std::move(preset); }
    void LoadPresetForScene(const std::string& sceneName);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleSoundVolumeChange(float volume);
    [[nodiscard]] Preset PresetOf(std::string_view sceneName) const;
    [[nodiscard]] std::span<SoundLayer> CurrentLayers() const;

    std::vector<std::pair<std::string, Preset>> _scenePresetMappings;
    /// Scenes that keep the current preset.
    std::vector<std::string> _exceptionScenes;
    Preset _defaultPreset;
    Preset _currentPreset;
    Preset _initialScenePreset;
    bool _active = true;
};

}
