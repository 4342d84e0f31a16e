#pragma once

#include "audio/SoundEffect.h"
#include "game/Prelude.h"

namespace Dustreach::UI {

/// A burst of particles with its sound.
struct MergeEffect {
    /// Plays whenever it is activated.
    Handle<SceneObject> particles;
    Asset<SoundEffect> sound;

    void Describe(Fields& fields)
    {
        fields.Add("particles", particles);
        fields.Optional("sound", sound);
    }

    void Hide() const { particles->SetActive(false); }

    void PlayAt(const SceneObject& place) const
    {
        Hide();
        particles->SetPosition(place.Position());
        particles->SetActive(true);
        VarnekAudio::Play(sound);
    }
};

}
