/*
 * Describes the theme's fields and their limits, and looks up text styles by name.
 */
#include "engine/widgets/Theme.h"

namespace Engine {

namespace {

// Making one reads the theme, so `PerRun` needs no arguments for it.
struct LoadedTheme {
    Theme theme = Content::Read<Theme>("ui/theme");
};

}

void TextStyle::Describe(Fields& fields)
{
    fields.Add("font", font);
    fields.Add("size", size).AtLeast(1.0);
    fields.Add("color", color);
    fields.Optional("wrap", wraps);
    // `Text::PaintLayer` divides the outline by this reach, so the limit keeps the quotient within
    // 0 and 1.
    fields.Optional("outline", outline).AtLeast(0.0).AtMost(Font::FieldReach);
    fields.Optional("drop", drop);
    fields.Optional("outlineColor", outlineColor);
}

const Theme& Theme::Current()
{
    return PerRun<LoadedTheme>::Get().theme;
}

void Theme::Describe(Fields& fields)
{
    fields.Add("referenceSize", referenceSize);
    // Above 1, the smallest size would exceed the size that shrinking starts from.
    fields.Add("smallestTextScale", smallestTextScale).AtLeast(0.1).AtMost(1.0);
    fields.Add("textStyles", textStyles);
    fields.Optional("sheetsShownNowAndThen", sheetsShownNowAndThen);
}

const TextStyle& Theme::Style(std::string_view name) const
{
    if (const auto found = textStyles.find(name); found != textStyles.end()) {
        return found->second;
    }
    std::string known;
    // Every name brings its own leading space, which is why the message has none after "has:".
    for (const auto& [styleName, style] : textStyles) {
        known += ' ' + styleName;
    }
    throw ContentError(fmt::format("there is no text style \"{}\"; the theme has:{}", name, known));
}

}
