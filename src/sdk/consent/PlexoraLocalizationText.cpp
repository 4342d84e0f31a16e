/*
 * Writes one text into the Text component beside it on start: the SDK's text for its key, or the
 * label's own words if there is none, in the chosen letter case. It reads the text once, so a
 * later change of language doesn't reach the label.
 */
#include "sdk/consent/PlexoraLocalizationText.h"

#include "engine/widgets/Text.h"
#include "sdk/PlexoraManager.h"

#include <cctype>

namespace Plexora {

namespace {

/// Only ASCII letters change.
std::string Transformed(std::string text, TextTransformation transformation)
{
    if (transformation != TextTransformation::AsIs) {
        const bool isUpper = transformation == TextTransformation::ToUpper;
        // The lambda takes unsigned char because std::toupper is undefined for negative values,
        // which the bytes of non-ASCII letters can have as plain char.
        std::ranges::transform(text, text.begin(),
            [isUpper](unsigned char c) { return static_cast<char>(isUpper ? std::toupper(c) : std::tolower(c)); });
    }
    return text;
}

}

void PlexoraLocalizationText::Describe(Fields& fields)
{
    fields.Add("key", _key);
    fields.Optional("textTransformation", _textTransformation);
}

void PlexoraLocalizationText::OnStart()
{
    Text* label = Host().Find<Text>();
    if (!label) {
        Log::Error("No Text component attached!!");
        return;
    }
    const PlexoraLocalization& texts = PlexoraManager::Instance().Localization();
    const std::string text = texts.NoLocalizationKey(_key) ? label->GetText() : texts.GetLocalizedText(_key);
    label->SetText(Transformed(text, _textTransformation));
}

}
