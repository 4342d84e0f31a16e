/*
 * Plays effects as a window or panel starts to show or hide, and for windows can also muffle the
 * game and switch the music. `OnCreate` finds the entity and subscribes once; the handlers call
 * virtual methods, which `UiWindowSounds` extends after running the base version. Without an
 * entity the component stays silent.
 */
#include "game/sounds/UiEntitySounds.h"

#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {

void UiEntitySounds::Describe(Fields& fields)
{
    fields.Optional("showSound", _showSound);
    fields.Optional("hideSound", _hideSound);
    fields.Optional("entity", _entity);
}

void UiEntitySounds::OnCreate()
{
    if (!_entity) {
        _entity = Host().Find<UIEntity>();
    }
    if (!_entity) {
        return;
    }
    // Not in `OnEnable`: an entity starts showing just before its object is activated.
    _entity->ShowingStarted.Subscribe(this, [this] {
        if (IsEnabled()) {
            UiEntityShowingStarted();
        }
    });
    _entity->HidingStarted.Subscribe(this, [this] {
        if (IsActiveAndEnabled()) {
            UiEntityHidingStarted();
        }
    });
}

void UiWindowSounds::Describe(Fields& fields)
{
    UiEntitySounds::Describe(fields);
    fields.Optional("muffle", _muffle);
    fields.Optional("switchMusic", _switchMusic);
    fields.Optional("state", _state);
}

void UiWindowSounds::UiEntityShowingStarted()
{
    UiEntitySounds::UiEntityShowingStarted();
    if (Sounds* sounds = Sounds::Current(); sounds && _muffle) {
        sounds->Muffle(Muffle::DefaultFrequency, this, Muffle::FadeSeconds);
    }
    SwitchMusic(_state);
}

void UiWindowSounds::UiEntityHidingStarted()
{
    UiEntitySounds::UiEntityHidingStarted();
    UnMuffle();
    // If switching is on, hiding goes to `GamePlay` whatever played before the window: with the
    // default state, `Pause` on showing, then `GamePlay`.
    SwitchMusic(MusicState::GamePlay);
}

// Does not look at `_muffle`; `this` is the key that names whose muffling ends. It also runs on
// destruction, which covers a window destroyed while shown.
void UiWindowSounds::UnMuffle() const
{
    if (Sounds* sounds = Sounds::Current()) {
        sounds->UnMuffle(this, Muffle::FadeSeconds);
    }
}

void UiWindowSounds::SwitchMusic(MusicState state) const
{
    if (const AudioManager* manager = AudioManager::Instance(); manager && _switchMusic) {
        manager->GetMusicPlayer().ApplyMusic(state);
    }
}

}
