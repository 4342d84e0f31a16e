#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

class ICanvasDrawer;

/// The names that the shaders and passes answer to.
namespace GraphicsName {
inline constexpr std::string_view DisableShadowsKeyword = "_DISABLE_SHADOWS";
inline constexpr std::string_view UseGlobalTintKeyword = "_USE_GLOBAL_TINT";
inline constexpr std::string_view GlobalTintColor = "_GLOBAL_TINT";
/// The pass that draws silhouettes through obstacles. It starts switched on.
inline constexpr std::string_view CharacterBehindFeature = "CharacterBehind";
}

/// What the last drawn frame cost, without its canvases and its shadow pass.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Those drawn into the sun's map, which the others leave out.
    int shadowTriangles = 0;
    /// The programs compiled for it.
    int programsMade = 0;
};

/// The settings of the picture, and the drawing of it. Only `Draw`, `DrawUnseen` and `Capture` touch OpenGL.
namespace Graphics {

/// 0 is low, 1 medium and 2 high (the default). A higher level has smoother edges and softer shadows.
[[nodiscard]] int QualityLevel();
void SetQualityLevel(int level);
/// The world's resolution as a share of the screen's; the interface is always drawn in full.
[[nodiscard]] float RenderScale();
void SetRenderScale(float scale);

[[nodiscard]] bool IsKeywordEnabled(std::string_view keyword);
void SetKeyword(std::string_view keyword, bool isEnabled);
/// White for one that was never set.
[[nodiscard]] Color GlobalColor(std::string_view name);
void SetGlobalColor(std::string_view name, Color color);
/// False for a feature that does not exist.
[[nodiscard]] bool IsFeatureActive(std::string_view feature);
/// False, and nothing changes, when there is no such feature.
bool SetFeatureActive(std::string_view feature, bool isActive);

/// A canvas is drawn from when it is added until it is removed.
void AddCanvas(ICanvasDrawer& canvas);
void RemoveCanvas(ICanvasDrawer& canvas);

/// Draws the frame into the window.
void Draw();
/// Draws the frame at the screen's size, with or without a window, and returns it. It changes nothing in the game.
/// Throws when the machine has no OpenGL ES 3.
[[nodiscard]] Bitmap Capture();
/// Draws the frame as `Capture` does, reads nothing back, and waits until the drawing is done: what a frame costs
/// on this machine, with no window.
void DrawUnseen();
[[nodiscard]] FrameStatistics LastFrame();
/// Whether the frame before this one was drawn, as a window's frames are; a run without a window draws none.
[[nodiscard]] bool DrewLastFrame();

}

}
