#pragma once

#include "game/Prelude.h"

namespace Engine {
class Animator;
}

namespace Dustreach {

/// Shows whether a workshop, or its crafter, is at work. Every field is optional.
class WorkshopAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetState(bool isProductionInProcess);

private:
    Handle<SceneObject> _productionState;
    Handle<SceneObject> _idleState;
    Handle<Animator> _animator;
    std::string _productionAnimation;
    std::string _idleAnimation;
    std::string _animatorBoolParameterName;
};

}
