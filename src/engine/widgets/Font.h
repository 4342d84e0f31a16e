#pragma once

#include "engine/core/BackgroundWork.h"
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
    /// Starts drawing the printable ASCII characters of every font in use, on threads of their own, for
    /// `PrepareCommonCharacters` to collect. Nothing happens in a run that draws nothing.
    static void StartCommonCharacters();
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
    /// A glyph's distance field before it has a place in the texture.
    struct Field {
        glm::ivec2 size{0};
        /// From the pen on the baseline to the field's bottom left, in pixels.
        glm::ivec2 corner{0};
        std::vector<uint8_t> distances;
    };
    /// None for a character that the font does not draw.
    using Fields = std::vector<std::pair<char32_t, std::optional<Field>>>;

    /// Opens the file in a library of its own, which one thread at a time may use; false when it is no font.
    [[nodiscard]] bool Open(FT_LibraryRec_*& library, FT_FaceRec_*& face) const;
    [[nodiscard]] static std::optional<Field> Render(FT_FaceRec_* face, char32_t character);
    [[nodiscard]] Fields RenderRange(char32_t first, char32_t last) const;
    [[nodiscard]] Glyph Place(char32_t character, const Field& field);
    void StartOwnCommonCharacters();
    /// Waits for the threads, and places what they drew in the order of the characters, so that the texture is
    /// laid out the same way in every run.
    void PlaceCommonCharacters();

    std::string _file;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.0f;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Ref<Texture> _texture;
    glm::ivec2 _nextPlace{0};
    int _shelfBottom = 0;
    bool _areCommonCharactersPlaced = false;
    /// Last, so that they have stopped before the file that they read goes.
    std::vector<std::unique_ptr<BackgroundWork<Fields>>> _commonCharacters;
};

}
