#pragma once

#include "engine/Engine.h"

#include <filesystem>
#include <span>

namespace Engine {

/// A picture in memory: 8-bit RGBA with straight alpha, rows from the top.
class Bitmap {
public:
    static constexpr int Channels = 4;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0.0f, 0.0f, 0.0f, 0.0f});

    /// Throws when the file is missing or is no picture.
    [[nodiscard]] static Bitmap Load(const std::filesystem::path& file);
    /// Throws when the bytes are no picture.
    [[nodiscard]] static Bitmap Decode(std::span<const uint8_t> bytes);
    /// The width and height of encoded bytes, read from their header alone; throws when they are no picture.
    [[nodiscard]] static glm::ivec2 SizeOf(std::span<const uint8_t> bytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::span<uint8_t> Bytes() { return _bytes; }
    [[nodiscard]] std::span<const uint8_t> Bytes() const { return _bytes; }

    [[nodiscard]] Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Copies another picture in with its top left at (x, y); what does not fit is cut off.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();

private:
    [[nodiscard]] size_t OffsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _bytes;
};

}
