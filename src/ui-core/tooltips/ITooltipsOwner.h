#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

/// An object whose tooltips close when it starts hiding.
class ITooltipsOwner {
public:
    virtual ~ITooltipsOwner() = default;

    Engine::Event<ITooltipsOwner&> TooltipOwnerHidingStarted;
};

}
