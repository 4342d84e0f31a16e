#pragma once

#include "bake/models/Mesh.h"

namespace Bake {

/// Leaves out the faces that lie wholly inside another shape of the model, which no eye can see from anywhere: a
/// crystal pushed into its rock, the end of a beam inside its post. Only a closed, convex and opaque shape hides
/// anything, and nothing is left out of a model whose parts move with bones, nor a smooth face, whose shading its
/// neighbours share.
void RemoveHiddenFaces(Mesh& mesh);

}
