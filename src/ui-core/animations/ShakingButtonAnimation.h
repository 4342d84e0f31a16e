#pragma once

#include "engine/Engine.h"

namespace Dustreach::UI {

/// Makes a button throb twice on request.
class ShakingButtonAnimation final : public Engine::Component {
public:
    /// Does nothing while its object is inactive.
    void StartAnimation();
    void StopAnimation();

private:
    void OnDisable() override { StopAnimation(); }
};

}
