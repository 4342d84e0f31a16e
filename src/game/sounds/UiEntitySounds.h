#pragma once

#include "audio/MusicPlayer.h"
#include "game/Prelude.h"

namespace Orvo::UICore {
class UIEntity;
}

namespace Dustreach {

/// Sounds the showing and hiding of a window or panel: the one on its own object, unless content names another.
class UiEntitySounds : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void UiEntityShowingStarted() { Play(_showSound); }
    virtual void UiEntityHidingStarted() { Play(_hideSound); }

private:
    void OnCreate() override;

    Handle<UIEntity> _entity;
    Asset<SoundEffect> _showSound;
    Asset<SoundEffect> _hideSound;
};

/// May also muffle the game, and change the music, for as long as the window is shown.
class UiWindowSounds final : public UiEntitySounds {
public:
    void Describe(Fields& fields) override;

private:
    void UiEntityShowingStarted() override;
    void UiEntityHidingStarted() override;
    void OnDestroy() override { UnMuffle(); }
    void UnMuffle() const;
    void SwitchMusic(MusicState state) const;

    bool _muffle = false;
    bool _switchMusic = false;
    MusicState _state = MusicState::Pause;
};

}
