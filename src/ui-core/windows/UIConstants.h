#pragma once

namespace Orvo::UICore::UIConstants {

/// Windows sort at 5, 10, 15... by their depth in the stack.
inline constexpr int CanvasSortingLayerStep = 5;

}
