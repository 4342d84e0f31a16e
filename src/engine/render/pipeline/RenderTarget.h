#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GlName.h"

namespace Engine {

using PixelSize = glm::ivec2;

/// A framebuffer by its name, which is 0 for the window.
struct Destination {
    unsigned framebuffer = 0;
    PixelSize size;

    /// Makes it what is drawn to, all of it.
    void Bind() const;
    /// Stretches its colours over another; a multisampled one is resolved, and must be of the same size.
    void CopyTo(const Destination& other) const;
    [[nodiscard]] Bitmap ReadPixels() const;
};

/// An offscreen picture, with depth and stencil unless it only takes copies.
class RenderTarget {
public:
    explicit RenderTarget(bool hasDepth = true)
        : _hasDepth(hasDepth)
    {
    }

    /// The largest picture of that shape that the driver can surely hold. A window may be far larger than any screen,
    /// and what is drawn for it is then stretched to fit.
    [[nodiscard]] static PixelSize Fit(PixelSize wanted);

    /// Its storage is made anew when the size or the number of samples changes. One sample makes its colours a texture.
    Destination Prepare(PixelSize size, int samples = 1);
    void BindColors(int unit);

private:
    void Allocate();

    PixelSize _size;
    int _samples = 0;
    bool _hasDepth;
    GlName _framebuffer{GlName::Kind::Framebuffer};
    GlName _colorTexture{GlName::Kind::Texture};
    GlName _colorSamples{GlName::Kind::Renderbuffer};
    GlName _depth{GlName::Kind::Renderbuffer};
};

}
