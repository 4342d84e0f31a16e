/*
 * Turns encoded pictures into rows of four bytes a pixel and back, and edits those bytes in place.
 * Reading a pixel, pasting and flipping share one offset calculation, and since a row is an
 * unbroken run of bytes, the last two move whole rows at a time. Load hands a file's bytes to
 * Decode and puts the path in front of its error.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Mesh.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace Engine {

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width)
    , _height(height)
    , _bytes(static_cast<size_t>(width) * height * Channels)
{
    const PackedColor pixel = Pack(fill);
    for (size_t offset = 0; offset < _bytes.size(); offset += Channels) {
        std::ranges::copy(pixel, &_bytes[offset]);
    }
}

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open yields no bytes, so Decode throws for it as well, and the catch
    // tells the two cases apart.
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
    try {
        return Decode(bytes);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), stream.is_open() ? error.what() : "no such file"));
    }
}

Bitmap Bitmap::Decode(std::span<const uint8_t> bytes)
{
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(
            bytes.data(), static_cast<int>(bytes.size()), &bitmap._width, &bitmap._height, nullptr, Channels),
        stbi_image_free);
    if (!pixels) {
        throw ContentError(fmt::format("expected a picture ({})", stbi_failure_reason()));
    }
    // The offset of the row after the last is the size of the whole picture: 3 by 2 pixels give 24
    // bytes.
    bitmap._bytes.assign(pixels.get(), pixels.get() + bitmap.OffsetOf(0, bitmap._height));
    return bitmap;
}

glm::ivec2 Bitmap::SizeOf(std::span<const uint8_t> bytes)
{
    glm::ivec2 size(0);
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        throw ContentError(fmt::format("expected a picture ({})", stbi_failure_reason()));
    }
    return size;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), size);
    };
    // The callback cannot report a failed write to the encoder. It shows only in the stream's
    // state, once flush has pushed out what was buffered.
    if (!stbi_write_png_to_func(write, &stream, _width, _height, Channels, _bytes.data(), 0) || !stream.flush()) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

Color Bitmap::At(int x, int y) const
{
    const uint8_t* pixel = &_bytes.at(OffsetOf(x, y));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color)
{
    std::ranges::copy(Pack(color), &_bytes.at(OffsetOf(x, y)));
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // Pasting at x = -1 a source 4 wide gives left 0 and right 3, and starts at the source's
    // column 1. A source wholly off to one side gives left >= right, which ends the loop before a
    // negative count is copied.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    for (int row = std::max(y, 0); left < right && row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source._bytes[source.OffsetOf(left - x, row - y)], (right - left) * Channels,
            &_bytes[OffsetOf(left, row)]);
    }
}

void Bitmap::FlipVertically()
{
    // With an odd height, the middle row stays where it is.
    for (int row = 0; row < _height / 2; ++row) {
        uint8_t* top = &_bytes[OffsetOf(0, row)];
        std::swap_ranges(top, top + _width * Channels, &_bytes[OffsetOf(0, _height - 1 - row)]);
    }
}

size_t Bitmap::OffsetOf(int x, int y) const
{
    return (static_cast<size_t>(y) * _width + x) * Channels;
}

}
