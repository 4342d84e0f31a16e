#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

/// Fades out a button while another window lies over it, so that of two stacked windows only the one on top shows
/// its close button; it comes back once it can be touched again.
class HiddenWhenCovered final : public Engine::Component {
private:
    void LateUpdate() override;
};

}
