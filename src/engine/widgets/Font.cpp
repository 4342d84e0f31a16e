#include "engine/widgets/Font.h"

#include "engine/platform/GlContext.h"
#include "engine/render/Texture.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Engine {

namespace {

constexpr int PixelsPerEm = 64;
constexpr int TextureSide = 1024;
constexpr char32_t FirstPrintable = U' ';
constexpr char32_t LastPrintable = U'~';

}

std::shared_ptr<Font> Font::Load(const std::string& name)
{
    return std::make_shared<Font>(name);
}

void Font::PrepareCommonCharacters()
{
    if (!GlContext::IsOpen()) {
        return;
    }
    for (const std::shared_ptr<Font>& font : Asset<Font>::AllLoaded()) {
        for (char32_t character = FirstPrintable; character <= LastPrintable; ++character) {
            static_cast<void>(font->GlyphOf(character));
        }
        font->GetTexture().Bind();
    }
}

Font::Font(const std::string& name)
    : _file(Content::ReadFile(name + ".otf"))
{
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    if (FT_Init_FreeType(&_library) || FT_New_Memory_Face(_library, bytes, std::ssize(_file), 0, &_face)) {
        FT_Done_FreeType(_library);
        throw ContentError(fmt::format("{}.otf is not a font", name));
    }
    const auto spread = static_cast<FT_Int>(FieldReach * PixelsPerEm);
    FT_Property_Set(_library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(_face, 0, PixelsPerEm);
    FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = static_cast<float>(_face->glyph->metrics.height) / _face->units_per_EM;
}

Font::~Font()
{
    FT_Done_FreeType(_library);
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) == FT_Err_Ok) {
        entry->second = static_cast<float>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character)
{
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        entry->second = Rasterize(character);
    }
    return entry->second;
}

Texture& Font::GetTexture()
{
    if (!_texture) {
        _texture = Make<Texture>(Bitmap(TextureSide, TextureSide), TextureOptions{.isAlphaOnly = true});
    }
    return *_texture;
}

Font::Glyph Font::Rasterize(char32_t character)
{
    // The field is made from the rendered bitmap, which copes with overlapping contours where the outline's does not.
    const FT_GlyphSlot slot = _face->glyph;
    if (FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.width == 0
        || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    if (_nextPlace.x + size.x > TextureSide) {
        _nextPlace = {0, _shelfBottom};
    }
    if (_nextPlace.y + size.y > TextureSide) {
        Log::Error("The font's texture has no room for character {}", static_cast<unsigned>(character));
        return {};
    }
    const glm::ivec2 place = _nextPlace;
    _nextPlace.x += size.x;
    _shelfBottom = std::max(_shelfBottom, place.y + size.y);

    Bitmap& pixels = GetTexture().Edit();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int distance = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            pixels.Set(place.x + x, place.y + y, Color::FromBytes(255, 255, 255, distance));
        }
    }

    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
    const float em = PixelsPerEm;
    const float side = TextureSide;
    return {.shape = {corner / em, (corner + Vec2(size)) / em},
        .source = {Vec2(place.x, place.y + size.y) / side, Vec2(place.x + size.x, place.y) / side}};
}

}
