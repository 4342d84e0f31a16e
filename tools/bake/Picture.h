/*
 * Holds a picture in memory as one flat array of four-byte pixels, row after row.
 */
#pragma once

#include "bake/Job.h"

#include <array>

namespace Bake {

/// sRGB pixels with straight alpha, in rows from the top.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// A transparent picture.
    Picture(int width, int height);
    static Picture LoadPng(const Path& file);
    void SavePng(const Path& file) const;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // Both x and y must lie inside the picture: with a width of 4, (1, 2) gives index 9.
    [[nodiscard]] Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}
