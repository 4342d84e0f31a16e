#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// Roars while the flamethrower beside it is in the character's hands.
class FlameThrowerSounds final : public Component {
private:
    void OnCreate() override;
    void OnDisable() override { StopRoaring(); }
    void StopRoaring();

    bool _isRoaring = false;
};

}
