#pragma once

#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// The camera rig of a playable scene.
class GameplayCameras final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("main", _main);
        fields.Add("mainVirtual", _mainVirtual);
        fields.Add("focusObjectVirtual", _focusObjectVirtual);
        fields.Add("brain", _brain);
    }

    /// The camera that draws the scene.
    [[nodiscard]] Camera& Main() const { return *_main; }
    /// Follows the character.
    [[nodiscard]] VirtualCamera& MainVirtual() const { return *_mainVirtual; }
    /// Switched on to visit something.
    [[nodiscard]] VirtualCamera& FocusObjectVirtual() const { return *_focusObjectVirtual; }
    [[nodiscard]] CameraBrain& Brain() const { return *_brain; }

private:
    Handle<Camera> _main;
    Handle<VirtualCamera> _mainVirtual;
    Handle<VirtualCamera> _focusObjectVirtual;
    Handle<CameraBrain> _brain;
};

}
