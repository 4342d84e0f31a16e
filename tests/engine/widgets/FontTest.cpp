/*
 * Compares glyphs that a font prepared ahead with those that another instance of the same font
 * draws when asked. Shapes and pixels must be equal to the last bit.
 */
#include "engine/widgets/Font.h"
#include "engine/platform/GlContext.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class FontTest : public EngineTest {
protected:
    static constexpr std::string_view Name = "fonts/RobotoSlab-Bold";

    /// The distance field of a glyph, as it lies in its font's texture.
    static std::vector<uint8_t> FieldOf(Font& font, const Font::Glyph& glyph)
    {
        const int width = font.GetTexture().Width();
        const std::span<const uint8_t> alphas = font.GetTexture().EditAlphas();
        const auto side = static_cast<float>(width);
        // The source box is in parts of the texture's side, with max.y at the glyph's first row
        // and min.y after its last, so y is read the other way round. The width serves for both
        // axes, which needs a square texture.
        const glm::ivec2 from(RoundToInt(glyph.source.min.x * side), RoundToInt(glyph.source.max.y * side));
        const glm::ivec2 to(RoundToInt(glyph.source.max.x * side), RoundToInt(glyph.source.min.y * side));
        std::vector<uint8_t> field;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                field.push_back(alphas[static_cast<size_t>(y) * width + x]);
            }
        }
        return field;
    }
};

TEST_F(FontTest, CharactersDrawnAheadOnOtherThreadsAreThoseDrawnOnFirstUse)
{
    static_cast<void>(GlContext::Current());
    // Made outside the asset cache, so that nothing prepares it.
    const std::shared_ptr<Font> onFirstUse = Font::Load(std::string(Name));
    const Asset<Font> ahead = Asset<Font>::Load(Name);
    Font::PrepareCommonCharacters();

    for (const char32_t character : std::u32string_view(U"A g~é")) {
        const Font::Glyph& expected = onFirstUse->GlyphOf(character);
        const Font::Glyph& drawn = ahead->GlyphOf(character);
        const auto name = static_cast<unsigned>(character);
        EXPECT_EQ(drawn.shape.min, expected.shape.min) << name;
        EXPECT_EQ(drawn.shape.max, expected.shape.max) << name;
        // A glyph may lie elsewhere in each texture, so the pixels are compared and not the source
        // boxes.
        const std::vector<uint8_t> field = FieldOf(*ahead, drawn);
        // Only the space has no pixels. For the others this keeps two empty fields from passing as
        // equal.
        EXPECT_EQ(field.empty(), character == U' ') << name;
        EXPECT_EQ(field, FieldOf(*onFirstUse, expected)) << name;
    }
}

}
