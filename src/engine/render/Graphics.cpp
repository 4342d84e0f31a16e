/*
 * Keeps the picture's settings, the global keywords and colours and the canvases in one state per
 * run, and turns them into a `FrameSettings` whenever a frame is drawn. The window, `Capture` and
 * `DrawUnseen` all go through `DrawTo`, which also stores the statistics and the frame count that
 * `LastFrame` and `DrewLastFrame` answer from. Setters only change the state, so they take effect
 * at the next draw.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Gl.h"
#include "engine/render/pipeline/FramePainter.h"

namespace Engine::Graphics {

namespace {

// Indexed by quality level, from low to high. `HighestLevel`, the default and the upper limit,
// follows from its size.
constexpr std::array<Quality, 3> Qualities{{
    {.antiAliasing = AntiAliasing::None, .shadowResolution = 512, .shadowTaps = 1},
    {.antiAliasing = AntiAliasing::EdgeFilter, .shadowResolution = 768, .shadowTaps = 1},
    {.antiAliasing = AntiAliasing::Multisampling, .shadowResolution = 1024, .shadowTaps = 3},
}};
constexpr int HighestLevel = Qualities.size() - 1;
constexpr float SmallestRenderScale = 0.1f;
constexpr float LargestRenderScale = 2.0f;

struct State {
    int qualityLevel = HighestLevel;
    float renderScale = 1.0f;
    std::set<std::string, std::less<>> keywords;
    std::map<std::string, Color, std::less<>> colors;
    bool hasSilhouettes = true;
    std::vector<ICanvasDrawer*> canvases;
    FrameStatistics lastFrame;
    /// The frame count when the last frame was drawn.
    int lastDrawnFrame = -2;
};

State& Current()
{
    return PerRun<State>::Get();
}

/// Samples, and the shadow map's lookups, cost a software renderer as much as the rest of the frame, where a GPU takes
/// them for next to nothing. There the edges are smoothed by the filter of the middle level, and a shadow's edge is
/// softened by the one filtered lookup of the lower levels: the highest level's three lie within two texels of it.
Quality ForDriver(Quality quality)
{
    if (GlContext::Current().IsSoftware()) {
        // Relies on the order of the enumerators: `Multisampling` comes down to `EdgeFilter`,
        // while `None` stays as it is.
        quality.antiAliasing = std::min(quality.antiAliasing, AntiAliasing::EdgeFilter);
        quality.shadowTaps = 1;
    }
    return quality;
}

void DrawTo(const Destination& destination)
{
    State& state = Current();
    const bool isTinted = IsKeywordEnabled(GraphicsName::UseGlobalTintKeyword);
    // The index needs no check here, because `SetQualityLevel` clamps what it stores.
    FrameSettings frame{.quality = ForDriver(Qualities[state.qualityLevel]),
        .renderScale = state.renderScale,
        .tint = isTinted ? GlobalColor(GraphicsName::GlobalTintColor) : Color::White(),
        .hasShadows = !IsKeywordEnabled(GraphicsName::DisableShadowsKeyword),
        .hasSilhouettes = state.hasSilhouettes,
        .canvases = state.canvases};
    // Stable, so canvases of which neither is behind the other keep the order they came in.
    std::ranges::stable_sort(frame.canvases, [](const auto* one, const auto* other) { return one->IsBehind(*other); });
    state.lastFrame = PerRun<FramePainter>::Get().Draw(destination, frame);
    state.lastDrawnFrame = Time::FrameCount();
}

Destination PrepareCapture()
{
    // `PerRun` finds its object by type, so a type of its own gives captures a target that they
    // share with nothing else.
    struct CaptureTarget : RenderTarget {};
    return PerRun<CaptureTarget>::Get().Prepare({Screen::Width(), Screen::Height()});
}

}

int QualityLevel()
{
    return Current().qualityLevel;
}

void SetQualityLevel(int level)
{
    Current().qualityLevel = std::clamp(level, 0, HighestLevel);
}

float RenderScale()
{
    return Current().renderScale;
}

void SetRenderScale(float scale)
{
    // NaN would pass through `std::clamp` unchanged, as comparisons with it are false, so it
    // becomes full resolution first. Otherwise 3 becomes 2, and 0 becomes 0.1.
    Current().renderScale = std::isnan(scale) ? 1.0f : std::clamp(scale, SmallestRenderScale, LargestRenderScale);
}

bool IsKeywordEnabled(std::string_view keyword)
{
    return Current().keywords.contains(keyword);
}

void SetKeyword(std::string_view keyword, bool isEnabled)
{
    if (isEnabled) {
        Current().keywords.emplace(keyword);
    } else {
        // Before C++23 `erase` takes no `string_view` as a key, though `contains` does through
        // `std::less<>`. Erasing a keyword that is not set does nothing.
        Current().keywords.erase(std::string(keyword));
    }
}

Color GlobalColor(std::string_view name)
{
    const auto found = Current().colors.find(name);
    return found == Current().colors.end() ? Color::White() : found->second;
}

void SetGlobalColor(std::string_view name, Color color)
{
    Current().colors[std::string(name)] = color;
}

bool IsFeatureActive(std::string_view feature)
{
    return feature == GraphicsName::CharacterBehindFeature && Current().hasSilhouettes;
}

bool SetFeatureActive(std::string_view feature, bool isActive)
{
    if (feature != GraphicsName::CharacterBehindFeature) {
        return false;
    }
    Current().hasSilhouettes = isActive;
    return true;
}

void AddCanvas(ICanvasDrawer& canvas)
{
    Current().canvases.push_back(&canvas);
}

void RemoveCanvas(ICanvasDrawer& canvas)
{
    // Does without a state when there is none, as then no list holds the canvas. The list keeps
    // plain pointers, so a canvas has to be removed before it is destroyed.
    if (State* state = PerRun<State>::Find()) {
        std::erase(state->canvases, &canvas);
    }
}

void Draw()
{
    DrawTo({.size = {Screen::Width(), Screen::Height()}});
}

Bitmap Capture()
{
    const Destination picture = PrepareCapture();
    DrawTo(picture);
    return picture.ReadPixels();
}

void DrawUnseen()
{
    DrawTo(PrepareCapture());
    glFinish();
}

FrameStatistics LastFrame()
{
    return Current().lastFrame;
}

bool DrewLastFrame()
{
    // Also true once the present frame is drawn. The starting value of -2 keeps it false at frame
    // count 0, where -1 would already pass.
    return Current().lastDrawnFrame >= Time::FrameCount() - 1;
}

}
