#pragma once

#include "bake/models/Mesh.h"

namespace Bake {

struct ShadedCorner : Corner {
    vec3 normal;
};

struct Triangle {
    std::array<ShadedCorner, 3> corners;
    const Face* face;
};

/// Normals are flat, except where smooth faces meet at a gentle angle.
std::vector<Triangle> Triangulate(const std::vector<Face>& faces);

}
