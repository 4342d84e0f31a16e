#pragma once

#include "bake/models/Model.h"

namespace Bake {

/// The bytes of a binary glTF 2.0 file.
std::string WriteGlb(const Model& model);

}
