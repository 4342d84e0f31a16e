/*
 * Turns the life cycle of scene objects into calls on the music player and the sounds: blocking
 * and releasing game music, starting cinematic clips, and muting while loading. The components
 * that need the audio manager or the sounds do nothing while these are absent.
 */
#include "game/sounds/MusicTriggers.h"

#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

void MusicDelayer::OnEnable()
{
    const AudioManager* manager = AudioManager::Instance();
    // Once the music has been let in, enabling a delayer again must not silence it.
    if (manager && !manager->GetMusicPlayer().HasBeenUnblocked()) {
        manager->GetSounds().BlockMusic();
    }
}

void OnObjectDestroyMusicTrigger::OnCreate()
{
    Host().Get<Gameplay::DestructibleObject>().Destroyed.Subscribe(this, [] {
        if (const AudioManager* manager = AudioManager::Instance()) {
            manager->GetMusicPlayer().TriggerGamePlayMusic();
        }
    });
}

void CinematicMusicClip::Describe(Fields& fields)
{
    fields.Add("clip", _clip);
    fields.Optional("vol", _vol).AtLeast(0.0).AtMost(1.0);
}

void CinematicMusicClip::OnEnable()
{
    if (const AudioManager* manager = AudioManager::Instance()) {
        manager->GetMusicPlayer().PlayCinematicMusic(_clip, _vol);
    }
}

void CinematicMusicClips::OnCreate()
{
    for (const Handle<SceneObject>& object : _cinematicMusicClip) {
        // Their music starts in `OnEnable`, so it waits until something activates them.
        object->SetActive(false);
    }
}

void AudioLoadingMute::OnEnable()
{
    if (Sounds* sounds = Sounds::Current()) {
        sounds->LoadingStart();
    }
}

void AudioLoadingMute::OnDisable()
{
    if (Sounds* sounds = Sounds::Current()) {
        sounds->LoadingEnd();
    }
}

}
