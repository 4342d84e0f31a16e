#pragma once

#include "bake/Picture.h"

#include <optional>

namespace Bake {

struct AtlasSprite {
    std::string name;
    Picture picture;
    /// The borders of a nine-slice in pixels: left, top, right, bottom.
    std::optional<std::array<int, 4>> slice = {};
    /// Pixels for each canvas unit.
    float density = 1.0f;
};

/// Packs the sprites into atlases/NAME.png below the folder, and lists their places in atlases/NAME.json.
void WriteAtlas(std::vector<AtlasSprite> sprites, const Path& folder, std::string_view name);

}
