#pragma once

#include "bake/models/Mesh.h"

#include <optional>

namespace Bake {

/// Block capitals of height 1, centred and read from +Z; flat when the depth is 0. Nothing if a letter is unknown.
std::optional<Mesh> Lettering(std::string_view text, float depth);

}
