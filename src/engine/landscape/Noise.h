#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A number from 0 up to 1 that depends only on a cell and a seed.
[[nodiscard]] float CellValue(glm::ivec2 cell, int seed);
/// Random numbers that depend only on a place and a seed, so that an edit in one spot leaves the rest as it was.
[[nodiscard]] RandomStream RandomAt(Vec2 place, int seed);
/// Smooth hills between 0 and 1, about `size` metres across, with finer bumps on them.
[[nodiscard]] float Noise(Vec2 place, float size, int seed);
/// The same between -1 and 1.
[[nodiscard]] float SignedNoise(Vec2 place, float size, int seed);

}
