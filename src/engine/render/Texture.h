#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GlName.h"

namespace Engine {

struct TextureOptions {
    bool hasMipmaps = false;
    bool repeats = false;
    /// Multiplies the colours by alpha on the way to the GPU, so that filtering leaves no dark fringe.
    bool premultiplies = false;
};

/// A picture to draw with. Texture coordinate (0, 0) is its top left.
class Texture final : public Object {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});

    [[nodiscard]] int Width() const { return _pixels.Width(); }
    [[nodiscard]] int Height() const { return _pixels.Height(); }
    [[nodiscard]] const Bitmap& Pixels() const { return _pixels; }
    /// The picture, to be changed; it is sent to the GPU again at the next `Bind`.
    [[nodiscard]] Bitmap& Edit();

    void Bind(int unit = 0);

private:
    void Upload();

    Bitmap _pixels;
    TextureOptions _options;
    bool _isStale = true;
    GlName _texture{GlName::Kind::Texture};
};

}
