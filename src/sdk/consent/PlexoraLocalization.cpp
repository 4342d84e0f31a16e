#include "sdk/consent/PlexoraLocalization.h"

#include "framework/StringExtensions.h"

namespace Plexora {

namespace {

using enum PlexoraLanguages;

constexpr std::pair<std::string_view, PlexoraLanguages> LanguagesByCode[] = {{"af", Afrikaans}, {"ar", Arabic},
    {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese}, {"cs", Czech},
    {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish}, {"fr", French},
    {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian},
    {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"nb", Norwegian},
    {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sr", SerboCroatian}, {"hr", SerboCroatian},
    {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
    {"uk", Ukrainian}, {"vi", Vietnamese}, {"hi", Hindi}};

PlexoraLanguages LanguageOf(std::string_view code)
{
    for (const auto& [candidate, language] : LanguagesByCode) {
        if (candidate == code) {
            return language;
        }
    }
    return English;
}

}

void PlexoraLocalization::Setup(const std::vector<LocalizationData>& rows, std::string_view systemLanguageCode)
{
    _currentLanguage = LanguageOf(systemLanguageCode);
    if (!LocalizationData::IsSupported(_currentLanguage)) {
        Log::Warning("Lanugage: {} is not supported! Changing to English!", _currentLanguage);
        _currentLanguage = English;
    }

    _localizationTexts.clear();
    for (const LocalizationData& row : rows) {
        _localizationTexts.insert_or_assign(row.Code(), row);
    }
}

std::string PlexoraLocalization::GetLocalizedText(std::string_view key, const std::vector<std::string>& values) const
{
    const auto row = _localizationTexts.find(key);
    if (row == _localizationTexts.end()) {
        return fmt::format("NOT FOUND[{}]", key);
    }

    std::string text = row->second.TextIn(_currentLanguage);
    for (std::size_t index = 0; index < values.size(); ++index) {
        text = Orvo::ReplaceAll(text, fmt::format("{{{}}}", index + 1), values[index]);
    }
    return Orvo::ReplaceAll(Orvo::ReplaceAll(text, "\\n", "\n"), "\\t", "\t");
}

}
