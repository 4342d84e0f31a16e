#pragma once

#include "bake/Picture.h"
#include "bake/models/Mesh.h"

namespace Bake {

struct IconView {
    /// Degrees: around to the model's side, up above it, and a lean of the picture to the right.
    vec3 angles = vec3(30.0f, 22.0f, 0.0f);
    int pixels = 160;
    /// The centre and radius of what is shown; with no radius it is the whole model.
    vec4 focus = vec4(0.0f);
};

/// A lit picture with a dark outline, on a clear background.
Picture DrawIcon(const std::vector<Face>& faces, const IconView& view);

}
