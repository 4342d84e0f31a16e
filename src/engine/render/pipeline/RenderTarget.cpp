/*
 * Sizes, allocates, binds and copies the pictures that are drawn offscreen. Fit bounds a size,
 * Prepare makes storage only when something has changed and hands out a Destination, and that is
 * bound, drawn to and then copied or read. With one sample the colours lie in a texture that
 * BindColors can offer to a shader; with more they lie in a renderbuffer, which CopyTo has to
 * resolve first.
 */
#include "engine/render/pipeline/RenderTarget.h"

#include "engine/render/Gl.h"

namespace Engine {

namespace {

/// More than any screen has (a 5K one has 14.7 million), and little enough for a software renderer to hold four
/// samples of each.
constexpr float LargestPixelCount = 4096.0f * 4096.0f;

/// The driver is asked once a run.
struct DriverLimits {
    int largestSide = AskLargestSide();

    static int AskLargestSide()
    {
        GLint renderbuffer = 0;
        GLint texture = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
        // The smaller limit counts, since depth is a renderbuffer even when the colours are a
        // texture. At least 1 keeps Fit's factor above zero if a query leaves its 0.
        return std::max(std::min(renderbuffer, texture), 1);
    }
};

}

void Destination::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Destination::CopyTo(const Destination& other) const
{
    // Leaves different framebuffers bound for reading and drawing, and the viewport as it was, so
    // Bind comes before the next draw.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
        size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Destination::ReadPixels() const
{
    Bitmap picture(size.x, size.y);
    const std::span<uint8_t> bytes = picture.Bytes();
    // Only a single-sampled framebuffer can be read this way; a multisampled one is first copied
    // to another.
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // A screen is opaque, whatever blending has left in its alpha.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += Bitmap::Channels) {
        bytes[alpha] = 255;
    }
    picture.FlipVertically();
    return picture;
}

PixelSize RenderTarget::Fit(PixelSize wanted)
{
    // Sides of at least 1 keep both divisions below from dividing by zero. With a largest side of
    // 16384, 8192 x 4096 gives bySide 2 and byCount 0.707, hence 5792 x 2896.
    const Vec2 size = glm::max(Vec2(wanted), 1.0f);
    const float bySide = static_cast<float>(PerRun<DriverLimits>::Get().largestSide) / std::max(size.x, size.y);
    const float byCount = std::sqrt(LargestPixelCount / (size.x * size.y));
    const float shrink = std::min({1.0f, bySide, byCount});
    return glm::max(PixelSize(glm::floor(size * shrink)), 1);
}

Destination RenderTarget::Prepare(PixelSize size, int samples)
{
    if (!_framebuffer.Exists() || size != _size || samples != _samples) {
        _size = size;
        _samples = samples;
        Allocate();
    }
    return {_framebuffer.Get(), _size};
}

void RenderTarget::BindColors(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _colorTexture.Get());
}

void RenderTarget::Allocate()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    const auto attach = [this](GlName& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        // Zero samples, not one, since a framebuffer that mixes a texture with a renderbuffer is
        // complete only if the latter has none.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    if (_hasDepth) {
        attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    // The colours of the other kind are let go, rather than kept for a change back.
    if (_samples > 1) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        _colorTexture.Reset();
        attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
        _colorSamples.Reset();
        BindColors(0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps, and with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture.Get(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without its framebuffer, the next Prepare allocates again, even for the same size and
        // samples.
        _framebuffer.Reset();
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", _size.x, _size.y));
    }
}

}
