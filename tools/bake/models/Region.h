#pragma once

#include "bake/models/Mesh.h"

namespace Bake {

/// One side of a plane across an axis, or every other stripe along it.
struct Region {
    enum class Kind { Below, Above, Stripes };

    int axis;
    Kind kind;
    /// Where the plane is, or how wide a stripe.
    float value;
};

/// Splits faces wherever they cross a multiple of `spacing`, counted from `start`.
void Slice(Mesh& mesh, int axis, float start, float spacing);

/// Takes out and returns what lies in all the regions, splitting faces at their borders.
Mesh Extract(Mesh& mesh, const std::vector<Region>& regions);

/// The faces that close the holes which removing one side of a plane has left, each like the face beside it.
Mesh Lids(const Mesh& mesh, const Region& removed);

}
