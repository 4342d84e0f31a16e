/*
 * Keeps the two audio flags as saveable data, which the model turns into volumes after loading and
 * after each toggle.
 */
#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

struct AudioData final : ModelDataBase {
    AudioData()
        : ModelDataBase(DataGroup::AudioModel)
    {
        // The keys are separate from the member names, so a member can be renamed without touching
        // its key.
        Keep("IsSoundEnabled", isSoundEnabled);
        Keep("IsMusicEnabled", isMusicEnabled);
    }

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
};

/// The player's switches for sound and music. It starts the music once they are known.
class AudioModel final : public ModelBase {
public:
    [[nodiscard]] bool IsMusicEnabled() const { return _data.isMusicEnabled; }
    [[nodiscard]] bool IsSoundsEnabled() const { return _data.isSoundEnabled; }
    void ToggleMusic();
    void ToggleSounds();

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void OnDataLoaded() override;
    void ApplyMusicSwitch() const;
    void ApplySoundSwitch() const;

    AudioData _data;
};

}
