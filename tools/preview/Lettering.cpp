/*
 * Turns text into small bitmaps by pasting one filled bitmap for each rectangle that stb_easy_font
 * produces. The grid for maps builds on this: it pastes lines one pixel thick and numbers them
 * with the same lettering.
 */
#include "preview/Lettering.h"

#include "engine/render/Camera.h"

#include <stb/stb_easy_font.h>

using namespace Engine;

namespace Preview {

namespace {

constexpr Color Ink = Color::FromBytes(244, 231, 200);

/// The lettering comes as upright rectangles of four such corners.
struct LetterCorner {
    // stb_easy_font writes 16 bytes for each corner, so the order and sizes of these fields must
    // stay as they are.
    float x;
    float y;
    float z;
    uint32_t color;
};

}

Bitmap DrawLabel(std::string text, int width)
{
    constexpr size_t CornersPerLetter = 64;
    constexpr int Margin = 3;
    std::vector<LetterCorner> corners(text.size() * CornersPerLetter);
    const int rectangles = stb_easy_font_print(
        0.0f, 0.0f, text.data(), nullptr, corners.data(), static_cast<int>(std::span(corners).size_bytes()));
    // Letters double only if they still fit beside the margin: at a width of 64, text 30 units
    // wide does, as 30 * 2 + 3 = 63.
    const float scale = stb_easy_font_width(text.data()) * 2 + Margin <= width ? 2.0f : 1.0f;

    Bitmap label(width, LabelHeight, LabelPaper);
    for (int rectangle = 0; rectangle < rectangles; ++rectangle) {
        const LetterCorner& first = corners[rectangle * 4];
        const LetterCorner& opposite = corners[rectangle * 4 + 2];
        const Bitmap stroke(
            RoundToInt((opposite.x - first.x) * scale), RoundToInt((opposite.y - first.y) * scale), Ink);
        label.Paste(stroke, Margin + RoundToInt(first.x * scale), Margin + RoundToInt(first.y * scale));
    }
    return label;
}

void DrawGrid(Bitmap& map, const Camera& camera, float step)
{
    constexpr int NumberWidth = 64;
    const Vec3 first = camera.ScreenToWorld({});
    const Vec3 last = camera.ScreenToWorld({map.Width(), map.Height(), 0.0f});
    // Lines fall on multiples of the step: with a left edge at -37 and a step of 10, the first is
    // at -30.
    for (float x = std::ceil(first.x / step) * step; x < last.x; x += step) {
        const int column = RoundToInt(camera.WorldToScreen({x, 0.0f, 0.0f}).x);
        map.Paste(Bitmap(1, map.Height(), Ink), column, 0);
        map.Paste(DrawLabel(fmt::format("x{}", RoundToInt(x)), NumberWidth), column, map.Height() - LabelHeight);
    }
    for (float z = std::ceil(first.z / step) * step; z < last.z; z += step) {
        // Screen y counts up from the bottom here, while bitmap rows count down from the top.
        const int row = map.Height() - RoundToInt(camera.WorldToScreen({0.0f, 0.0f, z}).y);
        map.Paste(Bitmap(map.Width(), 1, Ink), 0, row);
        map.Paste(DrawLabel(fmt::format("z{}", RoundToInt(z)), NumberWidth), 0, row);
    }
}

}
