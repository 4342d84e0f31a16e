/*
 * Packs sprites into one picture and writes a JSON index of where each one lies. The sprites are
 * sorted by height, laid out in rows at the smallest width that works, then pasted with their
 * edges repeated into a margin. Layout and sprites are matched by position alone, so the sort has
 * to come before the layout.
 */
#include "bake/Atlas.h"

#include "bake/Files.h"

#include <algorithm>
#include <fmt/format.h>

namespace Bake {

namespace {

/// Each sprite's edge is repeated this far outward, so that filtering never picks up a neighbour.
constexpr int Margin = 2;
constexpr int SmallestSide = 64;
/// What any phone can load.
constexpr int LargestSide = 4096;

// The corner of the sprite itself, inside its margin.
struct Place {
    int x;
    int y;
};

// The height starts at 1, so an empty list still gives a picture with some area, 64 by 1.
struct Layout {
    int width;
    int height = 1;
    std::vector<Place> places = {};
};

/// Fills rows from left to right; the sprites come tallest first. Nothing if one is too wide.
std::optional<Layout> LayOutRows(const std::vector<AtlasSprite>& sprites, int width)
{
    Layout layout{width};
    Place next{0, 0};
    for (const auto& sprite : sprites) {
        const int cellWidth = sprite.picture.Width() + 2 * Margin;
        if (cellWidth > width) {
            return std::nullopt;
        }
        if (next.x + cellWidth > width) {
            // The tallest sprite of a row comes first, so the height so far is where the next row
            // can start. At width 64, sprites of 30x20 and 30x10 have cells 34 wide; 34 + 34
            // exceeds 64, so the second cell starts at y = 24, its sprite lies at (2, 26) and the
            // height becomes 38.
            next = {0, layout.height};
        }
        layout.places.push_back({next.x + Margin, next.y + Margin});
        layout.height = std::max(layout.height, next.y + sprite.picture.Height() + 2 * Margin);
        next.x += cellWidth;
    }
    return layout;
}

// Doubles the width until the rows are no higher than it. A sprite that is too wide only rules out
// that width; the error comes after the largest.
Layout LayOut(const std::vector<AtlasSprite>& sprites)
{
    for (int width = SmallestSide; width <= LargestSide; width *= 2) {
        if (const auto layout = LayOutRows(sprites, width); layout && layout->height <= width) {
            return *layout;
        }
    }
    throw std::runtime_error(fmt::format("the sprites do not fit in {0} x {0} pixels", LargestSide));
}

void Paste(const Picture& picture, Place place, Picture& atlas)
{
    for (int y = -Margin; y < picture.Height() + Margin; ++y) {
        for (int x = -Margin; x < picture.Width() + Margin; ++x) {
            // Clamping makes coordinates in the margin read the nearest edge pixel: x = -2 reads
            // column 0.
            atlas.At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        }
    }
}

std::string IndexEntry(const AtlasSprite& sprite, Place place)
{
    std::string entry = fmt::format(R"("{}": {{"rect": [{}, {}, {}, {}], "density": {})", sprite.name, place.x, place.y,
        sprite.picture.Width(), sprite.picture.Height(), sprite.density);
    if (sprite.slice) {
        entry += fmt::format(R"(, "slice": [{}])", fmt::join(*sprite.slice, ", "));
    }
    return entry + "}";
}

}

void WriteAtlas(std::vector<AtlasSprite> sprites, const Path& folder, std::string_view name)
{
    // A stable sort keeps sprites of equal height in the order given, so the same input gives the
    // same atlas.
    std::ranges::stable_sort(sprites, std::greater(), [](const auto& sprite) { return sprite.picture.Height(); });
    const Layout layout = LayOut(sprites);

    Picture atlas(layout.width, layout.height);
    std::vector<std::string> index;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Paste(sprites[i].picture, layout.places[i], atlas);
        index.push_back(IndexEntry(sprites[i], layout.places[i]));
    }
    atlas.SavePng(folder / fmt::format("atlases/{}.png", name));
    WriteFile(folder / fmt::format("atlases/{}.json", name), fmt::format("{{\n{}\n}}\n", fmt::join(index, ",\n")));
}

}
