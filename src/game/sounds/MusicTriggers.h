#pragma once

#include "engine/sound/AudioClip.h"
#include "game/Prelude.h"

namespace Dustreach {

/// Keeps the music silent until `MusicPlayer::TriggerGamePlayMusic`. Something in its scene must call that.
class MusicDelayer final : public Component {
private:
    void OnEnable() override;
};

/// Ends a `MusicDelayer`'s silence when the destructible beside it breaks.
class OnObjectDestroyMusicTrigger final : public Component {
private:
    /// Not only while enabled: one that was broken in an earlier run dies as it loads, after its object has been
    /// deactivated, and must still let the music in.
    void OnCreate() override;
};

/// Starts a cinematic's music when its object is activated.
class CinematicMusicClip final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Asset<AudioClip> _clip;
    float _vol = 1.0f;
};

/// Keeps the objects that start a cinematic's music inactive until a timeline activates them.
class CinematicMusicClips final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("cinematicMusicClip", _cinematicMusicClip); }

private:
    void OnCreate() override;

    std::vector<Handle<SceneObject>> _cinematicMusicClip;
};

/// Mutes the world while its object, a loading window, is active.
class AudioLoadingMute final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}
