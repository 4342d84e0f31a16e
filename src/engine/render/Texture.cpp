/*
 * Holds a picture in memory, on the GPU or both, and moves it on demand. Bind uploads when the GL
 * texture is new or the picture is marked stale. Upload prefers the pixels of a background decode,
 * then those in memory, decoded again from the kept bytes or file if they were dropped. A picture
 * with such a source drops its pixels after each upload; Edit clears the source, so that changed
 * pixels are kept.
 */
#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

Bitmap Premultiplied(Bitmap pixels)
{
    const std::span<uint8_t> bytes = pixels.Bytes();
    for (size_t pixel = 0; pixel < bytes.size(); pixel += Bitmap::Channels) {
        for (size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, where
            // plain division gives 156. The product is an int, so it does not overflow a byte.
            bytes[pixel + channel] = static_cast<uint8_t>((bytes[pixel + channel] * bytes[pixel + 3] + 127) / 255);
        }
    }
    return pixels;
}

Bitmap DecodeFile(const std::string& file)
{
    const std::string bytes = Content::ReadFile(file);
    return Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _pixels(std::move(pixels))
    , _width(_pixels.Width())
    , _height(_pixels.Height())
    , _options(options)
{
}

Ref<Texture> Texture::Decode(std::span<const std::uint8_t> encoded, TextureOptions options)
{
    Ref<Texture> texture = Make<Texture>(Bitmap::Decode(encoded), options);
    texture->_encoded.assign(encoded.begin(), encoded.end());
    return texture;
}

Ref<Texture> Texture::Load(std::string file, TextureOptions options)
{
    std::string bytes = Content::ReadFile(file);
    const std::span<const std::uint8_t> encoded(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // The span looks into the bytes, so the size is read before they are moved to the decoder.
    const glm::ivec2 size = Bitmap::SizeOf(encoded);
    Ref<Texture> texture = Make<Texture>(Bitmap(), options);
    texture->_width = size.x;
    texture->_height = size.y;
    texture->_file = std::move(file);
    texture->StartDecoding(std::move(bytes));
    return texture;
}

Ref<Texture> Texture::Alphas(int width, int height)
{
    Ref<Texture> texture = Make<Texture>(Bitmap(), TextureOptions{.isAlphaOnly = true});
    texture->_width = width;
    texture->_height = height;
    texture->_alphas.assign(static_cast<std::size_t>(width) * height, 0);
    return texture;
}

std::span<std::uint8_t> Texture::EditAlphas()
{
    _isStale = true;
    return _alphas;
}

void Texture::StartDecoding(std::string bytes)
{
    // The work owns the bytes and a copy of the option, so it touches nothing of the texture while
    // it runs.
    _decoding =
        std::make_unique<BackgroundWork<Bitmap>>([bytes = std::move(bytes), premultiplies = _options.premultiplies] {
            Bitmap pixels = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            return premultiplies ? Premultiplied(std::move(pixels)) : pixels;
        });
}

void Texture::LetGo()
{
    // Without a source to decode from, dropping the pixels would lose the picture.
    if (!MayLetGo()) {
        return;
    }
    _decoding.reset();
    _pixels = Bitmap();
    _texture.Reset();
    _isStale = true;
}

void Texture::Prepare()
{
    // A picture made by Decode has no file and also ends here; its kept bytes are decoded during
    // the upload instead.
    if (_texture.Exists() || _decoding || _pixels.Width() != 0 || _file.empty()) {
        return;
    }
    StartDecoding(Content::ReadFile(_file));
}

Bitmap& Texture::Edit()
{
    // What the thread decoded may be premultiplied, and an edit needs the picture as it was drawn.
    _decoding.reset();
    // Has to come before the sources are cleared, since they may be the only way back to the
    // pixels.
    DecodeIfLetGo();
    _encoded.clear();
    _file.clear();
    _isStale = true;
    return _pixels;
}

void Texture::DecodeIfLetGo()
{
    if (_pixels.Width() != 0) {
        return;
    }
    if (!_encoded.empty()) {
        _pixels = Bitmap::Decode(_encoded);
    } else if (!_file.empty()) {
        _pixels = DecodeFile(_file);
    }
}

Bitmap Texture::TakeDecoded()
{
    if (!_decoding) {
        return {};
    }
    Bitmap decoded = std::move(_decoding->Wait());
    _decoding.reset();
    return decoded;
}

void Texture::Bind(int unit)
{
    // Asked before Get, after which the name exists.
    const bool isNew = !_texture.Exists();
    const GLuint name = _texture.Get();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // The exchange stands first so that the mark is cleared for a new texture too; otherwise the
    // next Bind would upload again.
    if (std::exchange(_isStale, false) || isNew) {
        Upload();
    }
}

void Texture::Upload()
{
    const bool letsGo = MayLetGo();
    // Pixels decoded on their own thread are already in the form that is sent.
    Bitmap prepared = TakeDecoded();
    if (prepared.Width() == 0) {
        DecodeIfLetGo();
        if (_options.premultiplies) {
            // With a source to go back to, the pixels are multiplied in their own buffer. Without
            // one they are the only original, so a copy is multiplied, and later uploads do not
            // multiply twice.
            prepared = letsGo ? Premultiplied(std::move(_pixels)) : Premultiplied(_pixels);
        }
    }
    const Bitmap& sent = prepared.Width() != 0 ? prepared : _pixels;
    // Before the pixels: a driver sizes a new texture's storage by the filter that it has when they arrive. Told of
    // the mipmaps only afterwards, it makes room for the base level alone and then moves that into room for every
    // level, so that for a moment it holds the picture three times over, with our own pixels.
    const GLint wrap = _options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (_options.isAlphaOnly) {
        std::vector<uint8_t> alphas;
        // Only a texture made by Alphas has these; for others the alpha is picked out of every
        // fourth byte.
        if (_alphas.empty()) {
            alphas.resize(sent.Bytes().size() / Bitmap::Channels);
            for (size_t pixel = 0; pixel < alphas.size(); ++pixel) {
                alphas[pixel] = sent.Bytes()[pixel * Bitmap::Channels + 3];
            }
        }
        // Rows of single bytes are packed tightly. At an alignment of 4, a row 5 wide would be
        // read as 8 bytes and the picture would slant. The setting is shared by all uploads, so it
        // is put back afterwards.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
            _alphas.empty() ? alphas.data() : _alphas.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The alpha is stored in the red channel; a shader then samples (1, 1, 1, alpha).
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, sent.Bytes().data());
    }
    if (_options.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (letsGo) {
        _pixels = Bitmap();
    }
}

}
