/*
 * Declares the component that holds one gun's effects and shell type and plays them on the events
 * of its view.
 */
#pragma once

#include "audio/Sounds.h"
#include "game/Prelude.h"

namespace Dustreach {

/// Sounds the `GunView` beside it.
class GunSound final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Asset<SoundEffect> _shoot;
    Asset<SoundEffect> _showGun;
    Asset<SoundEffect> _hideGun;
    ShellSoundType _shellSoundType = ShellSoundType::None;
};

}
