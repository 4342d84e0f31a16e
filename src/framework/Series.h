#pragma once

#include "engine/core/Codecs.h"

#include <cmath>

namespace Orvo {

/// A run of balance numbers given as a rule: (first + step x index) x growth ^ index. A bare number is a constant.
struct Series {
    float first = 0.0f;
    float step = 0.0f;
    float growth = 1.0f;

    void Describe(Engine::Fields& fields)
    {
        fields.Add("first", first);
        fields.Optional("step", step);
        fields.Optional("growth", growth).AtLeast(0.0);
    }

    [[nodiscard]] float At(int index) const
    {
        return (first + step * static_cast<float>(index)) * static_cast<float>(std::pow(growth, index));
    }
    [[nodiscard]] int RoundedAt(int index) const { return Engine::RoundToInt(At(index)); }
};

}
