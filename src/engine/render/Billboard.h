#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Keeps its object turned as the main camera is, so that its front (the side toward -Z) faces the player.
class Billboard final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    bool _staysUpright = false;
};

}
