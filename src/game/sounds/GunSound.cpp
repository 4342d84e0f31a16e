/*
 * Plays a gun's show, hide and shot sounds when its view reports them, adding the sound of the
 * shell to a shot.
 */
#include "game/sounds/GunSound.h"

#include "game/gameplay/combat/GunView.h"

namespace Dustreach {

void GunSound::Describe(Fields& fields)
{
    fields.Add("shoot", _shoot);
    fields.Optional("showGun", _showGun);
    fields.Optional("hideGun", _hideGun);
    fields.Optional("shellSoundType", _shellSoundType);
}

void GunSound::OnCreate()
{
    auto& gun = Host().Get<Gameplay::GunView>();
    gun.GunShownSoundEvent.Subscribe(this, [this] { Play3D(_showGun, Host().Position()); });
    gun.GunHiddenSoundEvent.Subscribe(this, [this] { Play3D(_hideGun, Host().Position()); });
    // The shot and the shell sound from the position that the event carries, not from the gun
    // object's own.
    gun.GunShootVfxPlayed.Subscribe(this, [this](Vec3 position) {
        Play3D(_shoot, position);
        if (const Sounds* sounds = Sounds::Current()) {
            sounds->ShellSoundAddon(_shellSoundType, position);
        }
    });
}

}
