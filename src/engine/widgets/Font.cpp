/*
 * Draws characters as distance fields with FreeType and packs them into one texture for each font.
 * The printable ASCII characters are rendered ahead on background threads, and the others when
 * GlyphOf first asks for them. Threads just produce fields; placing them in the texture is left to
 * the caller of GlyphOf or PrepareCommonCharacters, so the glyph table and the texture need no
 * lock. Measures are kept in ems, so they hold at whatever size the text is drawn.
 */
#include "engine/widgets/Font.h"

#include "engine/platform/GlContext.h"
#include "engine/render/Texture.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Engine {

namespace {

// The size at which fields are rendered, and the divisor that turns their pixels into ems.
constexpr int PixelsPerEm = 64;
constexpr int TextureSide = 1024;
constexpr char32_t FirstPrintable = U' ';
constexpr char32_t LastPrintable = U'~';
/// A field takes milliseconds to draw, so the common characters are shared out among a few threads for each font.
constexpr int CommonCharacterThreads = 4;

}

std::shared_ptr<Font> Font::Load(const std::string& name)
{
    return std::make_shared<Font>(name);
}

void Font::StartCommonCharacters()
{
    if (!GlContext::IsOpen()) {
        return;
    }
    for (const std::shared_ptr<Font>& font : Asset<Font>::AllLoaded()) {
        font->StartOwnCommonCharacters();
    }
}

void Font::PrepareCommonCharacters()
{
    if (!GlContext::IsOpen()) {
        return;
    }
    // Starts the work of all fonts before waiting for the first, so that they render side by side.
    // Fonts that have already started are left alone.
    StartCommonCharacters();
    for (const std::shared_ptr<Font>& font : Asset<Font>::AllLoaded()) {
        font->PlaceCommonCharacters();
        font->GetTexture().Bind();
    }
}

Font::Font(const std::string& name)
    : _file(Content::ReadFile(name + ".otf"))
{
    if (!Open(_library, _face)) {
        throw ContentError(fmt::format("{}.otf is not a font", name));
    }
    // Unscaled, the height is in font units: 700 of 1000 to the em gives 0.7.
    FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = static_cast<float>(_face->glyph->metrics.height) / _face->units_per_EM;
}

Font::~Font()
{
    // The background work reads `_file` through this font, so it is let go before the members are
    // destroyed.
    _commonCharacters.clear();
    // Frees the face along with its library.
    FT_Done_FreeType(_library);
}

bool Font::Open(FT_LibraryRec_*& library, FT_FaceRec_*& face) const
{
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    // FreeType reads the face from these bytes without copying them, so `_file` must stay
    // unchanged for as long as a face is open.
    if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, bytes, std::ssize(_file), 0, &face)) {
        FT_Done_FreeType(library);
        library = nullptr;
        return false;
    }
    const auto spread = static_cast<FT_Int>(FieldReach * PixelsPerEm);
    // The setting belongs to the library, not the face, so each library opened for a thread needs
    // it too. "bsdf" is the module that makes fields from bitmaps, as Render does.
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    return true;
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = _advances.try_emplace(character);
    // A character that fails to load keeps an advance of zero, and is not tried again.
    if (isNew && FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) == FT_Err_Ok) {
        entry->second = static_cast<float>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character)
{
    // Waits for the background work first, or a common character could be rendered twice.
    if (!_commonCharacters.empty()) {
        PlaceCommonCharacters();
    }
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        const std::optional<Field> field = Render(_face, character);
        // A blank such as the space is remembered as an empty glyph, so it is not rendered again.
        entry->second = field ? Place(character, *field) : Glyph{};
    }
    return entry->second;
}

Texture& Font::GetTexture()
{
    if (!_texture) {
        _texture = Texture::Alphas(TextureSide, TextureSide);
    }
    return *_texture;
}

void Font::StartOwnCommonCharacters()
{
    // Work that is under way or already placed is not started twice.
    if (_areCommonCharactersPlaced || !_commonCharacters.empty()) {
        return;
    }
    constexpr int count = LastPrintable - FirstPrintable + 1;
    for (int share = 0; share < CommonCharacterThreads; ++share) {
        // Whole-number division leaves no gap or overlap: 95 characters split into 23, 24, 24 and
        // 24, the first share running from 32 to 54.
        const auto first = static_cast<char32_t>(FirstPrintable + share * count / CommonCharacterThreads);
        const auto last = static_cast<char32_t>(FirstPrintable + (share + 1) * count / CommonCharacterThreads - 1);
        _commonCharacters.push_back(
            std::make_unique<BackgroundWork<Fields>>([this, first, last] { return RenderRange(first, last); }));
    }
}

void Font::PlaceCommonCharacters()
{
    _areCommonCharactersPlaced = true;
    // The list is emptied before the waiting, so GlyphOf does not come back here. Shares are
    // placed in the order they were started, whichever finishes first, which keeps the packing the
    // same from run to run.
    for (const std::unique_ptr<BackgroundWork<Fields>>& work : std::exchange(_commonCharacters, {})) {
        for (const auto& [character, field] : work->Wait()) {
            if (const auto [entry, isNew] = _glyphs.try_emplace(character); isNew && field) {
                entry->second = Place(character, *field);
            }
        }
    }
}

Font::Fields Font::RenderRange(char32_t first, char32_t last) const
{
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    Fields fields;
    // A library and face of its own, since FreeType's must not be used by several threads at once.
    // If they can't be opened, the characters are left for GlyphOf to render on demand.
    if (!Open(library, face)) {
        return fields;
    }
    for (char32_t character = first; character <= last; ++character) {
        fields.emplace_back(character, Render(face, character));
    }
    FT_Done_FreeType(library);
    return fields;
}

std::optional<Font::Field> Font::Render(FT_FaceRec_* face, char32_t character)
{
    // The field is made from the rendered bitmap, which copes with overlapping contours where the outline's does not.
    const FT_GlyphSlot slot = face->glyph;
    // The first call renders the plain bitmap, and the second replaces it with the field, so size
    // and corner are read after both.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.width == 0
        || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return std::nullopt;
    }
    Field field{.size = {slot->bitmap.width, slot->bitmap.rows}};
    // The lower left corner from the pen's origin, with y upwards: a top of 50 and 60 rows put it
    // at -10.
    field.corner = {slot->bitmap_left, slot->bitmap_top - field.size.y};
    field.distances.resize(static_cast<size_t>(field.size.x) * field.size.y);
    for (int y = 0; y < field.size.y; ++y) {
        // Rows in FreeType's bitmap may be padded, so they are stepped by pitch but stored
        // tightly. The copy is needed because the next load overwrites the slot.
        const uint8_t* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
        std::copy(row, row + field.size.x, field.distances.begin() + static_cast<ptrdiff_t>(y) * field.size.x);
    }
    return field;
}

Font::Glyph Font::Place(char32_t character, const Field& field)
{
    const glm::ivec2 size = field.size;
    // Glyphs fill shelves from left to right. At x = 1000 a field 40 wide would pass 1024, so it
    // opens a new shelf below the tallest field so far.
    if (_nextPlace.x + size.x > TextureSide) {
        _nextPlace = {0, _shelfBottom};
    }
    if (_nextPlace.y + size.y > TextureSide) {
        Log::Error("The font's texture has no room for character {}", static_cast<unsigned>(character));
        // The caller stores this empty glyph, so the error is logged once for the character.
        return {};
    }
    const glm::ivec2 place = _nextPlace;
    _nextPlace.x += size.x;
    _shelfBottom = std::max(_shelfBottom, place.y + size.y);

    const std::span<uint8_t> alphas = GetTexture().EditAlphas();
    for (int y = 0; y < size.y; ++y) {
        const auto from = field.distances.begin() + static_cast<ptrdiff_t>(y) * size.x;
        std::copy(from, from + size.x, alphas.begin() + static_cast<ptrdiff_t>(place.y + y) * TextureSide + place.x);
    }

    const Vec2 corner(field.corner);
    const float em = PixelsPerEm;
    const float side = TextureSide;
    // Rows are stored top first while the shape's y points up, so the source starts at the bottom
    // row. A corner of (4, -10) and a size of 40 by 60 give a shape from (0.06, -0.16) to (0.69,
    // 0.78) ems.
    return {.shape = {corner / em, (corner + Vec2(size)) / em},
        .source = {Vec2(place.x, place.y + size.y) / side, Vec2(place.x + size.x, place.y) / side}};
}

}
