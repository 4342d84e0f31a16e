#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {
class Camera;
}

namespace Preview {

inline constexpr int LabelHeight = 24;
inline constexpr Engine::Color LabelPaper = Engine::Color::FromBytes(46, 32, 24);

/// One line of text, in the largest letters that fit the width.
[[nodiscard]] Engine::Bitmap DrawLabel(std::string text, int width);
/// Draws numbered lines of X and Z, `step` metres apart, on a picture that a camera took straight down.
void DrawGrid(Engine::Bitmap& map, const Engine::Camera& camera, float step);

}
