#pragma once

#include "game/flow/Scene.h"

namespace Dustreach {

struct GlobalProgressSettings {
    /// The story's locations, in order. A save holds an index into this.
    std::vector<Scene> scenesSequence;

    void Describe(Fields& fields) { fields.Add("scenesSequence", scenesSequence); }
};

}
