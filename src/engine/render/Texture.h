#pragma once

#include "engine/core/BackgroundWork.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GlName.h"

namespace Engine {

struct TextureOptions {
    bool hasMipmaps = false;
    bool repeats = false;
    /// Multiplies the colours by alpha on the way to the GPU, so that filtering leaves no dark fringe.
    bool premultiplies = false;
    /// Only the alpha goes to the GPU, in a quarter of the memory, and the colours read as white.
    bool isAlphaOnly = false;
};

/// A picture to draw with. Texture coordinate (0, 0) is its top left.
class Texture final : public Object {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// A picture from a file. Its pixels are let go once they are on the GPU, since the GPU keeps its own copy, and
    /// are decoded again should they be needed.
    [[nodiscard]] static Ref<Texture> Decode(std::span<const std::uint8_t> encoded, TextureOptions options = {});
    /// A picture from a content file, whose pixels are let go once they are on the GPU, as with `Decode`; should they
    /// be needed again, the file is read again, so its bytes need not be kept. Its size is known at once, and the
    /// pixels are decoded on a thread of their own, which the first `Bind` or `Edit` waits for.
    [[nodiscard]] static Ref<Texture> Load(std::string file, TextureOptions options = {});
    /// A picture of alpha alone, all clear, that code draws into through `EditAlphas`: it is kept at one byte a pixel.
    [[nodiscard]] static Ref<Texture> Alphas(int width, int height);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    /// The picture, to be changed; it is sent to the GPU again at the next `Bind`, and kept from then on.
    [[nodiscard]] Bitmap& Edit();
    /// The alphas of one made by `Alphas`, row by row from the top, to be changed; sent again at the next `Bind`.
    [[nodiscard]] std::span<std::uint8_t> EditAlphas();

    void Bind(int unit = 0);
    /// Whether its pixels are on the GPU now.
    [[nodiscard]] bool IsOnGpu() const { return _texture.Exists(); }
    /// Frees the GPU's copy of a picture that came from a file, which nothing shows for now; the next `Bind` sends it
    /// again. Nothing happens to one that was made or edited by code.
    void LetGo();
    /// Starts decoding, on a thread of its own, a picture that was let go, so that the next `Bind` need not decode it.
    void Prepare();

private:
    void Upload();
    void StartDecoding(std::string bytes);
    void DecodeIfLetGo();
    /// The pixels from the thread that decoded them, ready to be sent as they are; empty when there are none.
    [[nodiscard]] Bitmap TakeDecoded();
    [[nodiscard]] bool MayLetGo() const { return !_encoded.empty() || !_file.empty(); }

    Bitmap _pixels;
    /// The one channel of a texture made by `Alphas`, in place of its pixels.
    std::vector<std::uint8_t> _alphas;
    /// Empty unless the pixels came from a file and may be let go.
    std::vector<std::uint8_t> _encoded;
    /// The content file that they came from, when it can be read again.
    std::string _file;
    int _width = 0;
    int _height = 0;
    TextureOptions _options;
    bool _isStale = true;
    GlName _texture{GlName::Kind::Texture};
    /// Premultiplied already where the options ask for it.
    std::unique_ptr<BackgroundWork<Bitmap>> _decoding;
};

}
