/*
 * Moves pictures between PNG files and a flat array of four-byte pixels through stb, and throws an
 * error naming the file when stb cannot read or write it.
 */
#include "bake/Picture.h"

#include "bake/Files.h"

#include <cstring>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Bake {

Picture::Picture(int width, int height)
    : _width(width)
    , _height(height)
    , _pixels(static_cast<std::size_t>(width * height))
{
}

Picture Picture::LoadPng(const Path& file)
{
    const std::string bytes = ReadFile(file);
    int width = 0;
    int height = 0;
    // Asking for STBI_rgb_alpha makes stb give four bytes a pixel, whatever the file holds, so the
    // copy below can take the whole array in one go.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
        static_cast<int>(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha);
    if (!pixels) {
        throw std::runtime_error(file.string() + ": expected a PNG picture");
    }
    Picture picture(width, height);
    std::memcpy(picture._pixels.data(), pixels, picture._pixels.size() * sizeof(Pixel));
    stbi_image_free(pixels);
    return picture;
}

void Picture::SavePng(const Path& file) const
{
    std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), _width, _height, STBI_rgb_alpha, _pixels.data(), 0)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}
