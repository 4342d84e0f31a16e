#pragma once

#include "engine/render/ModelAsset.h"

namespace Engine {

/// Reads a binary glTF 2.0 file into the game's axes, which mirror glTF's X. Throws when it is malformed.
[[nodiscard]] ModelAsset ReadGlb(std::string_view bytes);

}
