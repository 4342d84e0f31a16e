/*
 * Flips the two audio switches and passes each on to the AudioManager as full or zero volume,
 * changing only the stored flag when there is no manager.
 */
#include "game/bridges/AudioModel.h"

#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"

namespace Dustreach {

void AudioModel::ToggleMusic()
{
    _data.isMusicEnabled = !_data.isMusicEnabled;
    ApplyMusicSwitch();
}

void AudioModel::ToggleSounds()
{
    _data.isSoundEnabled = !_data.isSoundEnabled;
    ApplySoundSwitch();
}

void AudioModel::OnDataLoaded()
{
    // Both volumes are set before the music starts, so a player who switched music off does not
    // hear its opening.
    ApplyMusicSwitch();
    ApplySoundSwitch();
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->GetMusicPlayer().ApplyMusic(MusicState::GamePlay);
    }
}

void AudioModel::ApplyMusicSwitch() const
{
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->SetMusicVolume(_data.isMusicEnabled ? 1.0f : 0.0f);
    }
}

void AudioModel::ApplySoundSwitch() const
{
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->SetSoundVolume(_data.isSoundEnabled ? 1.0f : 0.0f);
    }
}

}
