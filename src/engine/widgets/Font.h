#pragma once

#include "engine/widgets/Rect.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

class Texture;

/// A typeface, used as an `Asset<Font>` and named by its file without ".otf". All its measures are shares of the font
/// size. Glyphs are kept as distance fields, which stay crisp at any scale and give outlines for nothing.
class Font {
public:
    struct Glyph {
        /// From the pen on the baseline.
        Rect shape;
        Rect source;
    };

    /// How far outside a glyph its distance field reaches, and so the widest outline.
    static constexpr float FieldReach = 0.1875f;

    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& name);
    explicit Font(const std::string& name);
    Font(const Font&) = delete;
    /// Draws the printable ASCII characters of every font in use, and sends them to the GPU, so that the first
    /// text that needs them does not stall a frame. Nothing happens in a run that draws nothing.
    static void PrepareCommonCharacters();
    ~Font();

    [[nodiscard]] float CapHeight() const { return _capHeight; }
    [[nodiscard]] float Advance(char32_t character);
    /// Drawn into the texture when it is first asked for.
    [[nodiscard]] const Glyph& GlyphOf(char32_t character);
    [[nodiscard]] Texture& GetTexture();

private:
    [[nodiscard]] Glyph Rasterize(char32_t character);

    std::string _file;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.0f;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Ref<Texture> _texture;
    glm::ivec2 _nextPlace{0};
    int _shelfBottom = 0;
};

}
