/*
 * Times and plays the random sounds of an ambience. Each layer owns an interval that is stepped
 * once a frame; when it comes due, the layer picks one of its effects at random and remembers it,
 * so that it can be stopped or faded later.
 */
#include "audio/AmbientSoundPreset.h"

#include "audio/AmbientSoundPlayer.h"
#include "audio/AudioManager.h"

namespace VarnekAudio {

using namespace Engine;

void RandomInterval::Describe(Fields& fields)
{
    fields.Optional("minTimeBetweenPlays", minTimeBetweenPlays).AtLeast(0.0);
    fields.Optional("maxTimeBetweenPlays", maxTimeBetweenPlays).AtLeast(0.0);
}

bool RandomInterval::Step()
{
    // Both times start at zero, so the first frame with any time in it is due. After that the
    // timer must pass the drawn time: with 2 seconds and frames of 0.5, it fires at 2.5.
    timer += Time::Delta();
    if (timer <= nextPlayTime) {
        return false;
    }
    timer = 0.0f;
    nextPlayTime = Random::Cosmetic().Range(minTimeBetweenPlays, maxTimeBetweenPlays);
    return true;
}

void SoundLayer::Describe(Fields& fields)
{
    fields.Add("soundEffects", _soundEffects);
    _interval.Describe(fields);
    fields.Optional("stopFadeDuration", _stopFadeDuration).AtLeast(0.0);
}

void SoundLayer::Step()
{
    // The empty test comes first, so a layer without effects never runs its timer or picks from
    // nothing.
    if (!_soundEffects.empty() && _interval.Step()) {
        _current = _soundEffects[Random::Cosmetic().Range(0, static_cast<int>(_soundEffects.size()))];
        Play(_current);
    }
}

void SoundLayer::Stop()
{
    StopAll(std::exchange(_current, nullptr));
}

void SoundLayer::StopSmoothly()
{
    // Clearing `_current` makes a second call do nothing, as does a layer that has not played yet.
    if (const Asset<SoundEffect> effect = std::exchange(_current, nullptr)) {
        effect->FadeOutAndStop(_stopFadeDuration);
    }
}

std::shared_ptr<AmbientSoundPreset> AmbientSoundPreset::Load(const std::string& name)
{
    return std::make_shared<AmbientSoundPreset>(Content::Read<AmbientSoundPreset>("settings/audio/ambience/" + name));
}

Asset<AmbientSoundPreset> AmbAreaSoundData::TryGetAmbPreset(AmbientAreaType areaType) const
{
    // Answered by the player and not the map, so an entry for `Default` in `ambientSounds` is
    // never used.
    if (areaType == AmbientAreaType::Default) {
        const AudioManager* manager = AudioManager::Instance();
        return manager ? manager->GetAmbientSoundPlayer().InitialScenePreset() : nullptr;
    }
    const auto found = ambientSounds.find(areaType);
    return found != ambientSounds.end() ? found->second : nullptr;
}

}
