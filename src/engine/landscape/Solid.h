#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Stops people at a box around its object's model. `"Solid": 0.8` takes that share of the model's width and depth.
class Solid final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    float _share = 0.9f;
};

}
