#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

class UIEntity;

/// The lifecycle of every entity, for those who follow all of them.
struct UICallbacksBridge {
    Engine::Event<UIEntity&> UIEntityShowingStarted;
    Engine::Event<UIEntity&> UIEntityShowingCompleted;
    Engine::Event<UIEntity&> UIEntityHidingStarted;
    Engine::Event<UIEntity&> UIEntityHidingCompleted;
    Engine::Event<UIEntity&> UIEntityReleased;
};

}
