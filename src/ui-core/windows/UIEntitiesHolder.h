#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

class UIEntity;

/// The place in the canvas under which a layer puts its entities.
class UIEntitiesHolder final : public Engine::Component {
public:
    /// Makes the entity its last child, stretched over it when `fullScreen` is set.
    void Place(UIEntity& entity, bool fullScreen) const;
};

}
