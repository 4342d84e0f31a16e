/*
 * Finds the ambient area under the character and hands its preset and type to the ambient sound
 * and music players. Trigger events only say when to look: a border crossing looks at once, a stay
 * looks after the check interval. Which area counts is decided by a downward ray in `CastForArea`,
 * and `SetAreaType` drops results that change nothing.
 */
#include "game/sounds/CharacterAmbience.h"

#include "audio/AmbientSoundPlayer.h"
#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "engine/physics/Physics.h"

namespace Dustreach {

namespace {

// A ray does not hit a volume that it starts in, so it comes from above.
constexpr float RayHeight = 10.0f;
// From 10 above the character, 20 down ends 10 below it, so the ray meets areas whose top lies
// within 10 of the character's height.
constexpr float RayLength = 20.0f;

bool MayChange()
{
    const Sounds* sounds = Sounds::Current();
    return sounds && sounds->dynamicAmbEnabled && !sounds->CinematicIsPlaying() && !sounds->GameIsLoading();
}

}

void CharacterAmbience::Describe(Fields& fields)
{
    fields.Optional("areaLayerMask", _areaLayerMask);
    fields.Optional("checkInterval", _checkInterval).AtLeast(0.0);
}

void CharacterAmbience::OnCreate()
{
    auto& body = Host().Get<Collider>();
    body.TriggerEntered.Subscribe(this, &CharacterAmbience::HandleBorderCrossed);
    body.TriggerExited.Subscribe(this, &CharacterAmbience::HandleBorderCrossed);
    body.TriggerStayed.Subscribe(this, &CharacterAmbience::HandleTriggerStayed);
}

void CharacterAmbience::OnEnable()
{
    if (const AudioManager* manager = AudioManager::Instance()) {
        _currentPreset = manager->GetAmbientSoundPlayer().InitialScenePreset();
    }
}

void CharacterAmbience::HandleBorderCrossed(const Collider& trigger)
{
    if (MayChange() && _areaLayerMask.Contains(trigger.Host().GetLayer())) {
        CastForArea();
    }
}

void CharacterAmbience::HandleTriggerStayed()
{
    // `Update` keeps counting while changes are barred, so with the default 0.5 s the first stay
    // after a longer cinematic casts at once.
    if (MayChange() && _timeSinceLastCheck >= _checkInterval) {
        CastForArea();
        _timeSinceLastCheck = 0.0f;
    }
}

void CharacterAmbience::CastForArea()
{
    const auto hit = Physics::Raycast(Host().Position() + Axis::Up * RayHeight, -Axis::Up, RayLength, _areaLayerMask);
    const AmbientAreaId* area = hit ? hit->collider->Host().Find<AmbientAreaId>() : nullptr;
    SetAreaType(area ? area->AreaType() : AmbientAreaType::Default);
}

void CharacterAmbience::SetAreaType(AmbientAreaType areaType)
{
    if (std::exchange(_areaType, areaType) == areaType) {
        return;
    }
    const AudioManager& manager = *AudioManager::Instance();
    // An area type without a preset keeps the preset in use, but the music player still hears of
    // the area.
    if (const auto preset = manager.GetSounds().ambAreaSoundData.TryGetAmbPreset(areaType)) {
        _currentPreset = preset;
    }
    manager.GetAmbientSoundPlayer().UpdatePreset(_currentPreset);
    manager.GetMusicPlayer().HandleAmbientAreaChanged(areaType);
}

}
