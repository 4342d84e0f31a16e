#include "sdk/consent/LocalizationData.h"

namespace Plexora {

namespace {

using enum PlexoraLanguages;

constexpr std::pair<PlexoraLanguages, std::string_view> Columns[] = {{Arabic, "ar"}, {German, "de"}, {English, "en"},
    {French, "fr"}, {Hindi, "hi"}, {Italian, "it"}, {Japanese, "jp"}, {Korean, "ko"}, {Portuguese, "pt"},
    {Russian, "ru"}, {Spanish, "sp"}, {Turkish, "tr"}, {Chinese, "zh"}};

/// Empty for a language without one.
std::string_view ColumnOf(PlexoraLanguages language)
{
    const bool isChinese = language == ChineseSimplified || language == ChineseTraditional;
    for (const auto& [candidate, column] : Columns) {
        if (candidate == (isChinese ? Chinese : language)) {
            return column;
        }
    }
    return {};
}

}

bool LocalizationData::IsSupported(PlexoraLanguages language)
{
    return !ColumnOf(language).empty();
}

void LocalizationData::Describe(Fields& fields)
{
    fields.Optional("code", _code);
    for (const auto& [language, column] : Columns) {
        fields.Optional(column, _textsByColumn[column]);
    }
}

std::string LocalizationData::TextIn(PlexoraLanguages language) const
{
    for (const PlexoraLanguages candidate : {language, English}) {
        const auto text = _textsByColumn.find(ColumnOf(candidate));
        if (text != _textsByColumn.end() && !text->second.empty()) {
            return text->second;
        }
    }
    return {};
}

}
