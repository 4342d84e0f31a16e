#pragma once

#include "sdk/consent/LocalizationData.h"

namespace Plexora {

/// The texts and link addresses of the SDK's own popups. They come with the configuration, apart from the game's.
class PlexoraLocalization {
public:
    /// Replaces all rows, and picks the language by the system's two-letter code.
    void Setup(const std::vector<LocalizationData>& rows, std::string_view systemLanguageCode);
    void OverrideLanguage(PlexoraLanguages language) { _currentLanguage = language; }

    [[nodiscard]] bool NoLocalizationKey(std::string_view key) const { return !_localizationTexts.contains(key); }
    /// The values replace "{1}", "{2}" and so on. A key without a row gives "NOT FOUND[key]".
    [[nodiscard]] std::string GetLocalizedText(std::string_view key, const std::vector<std::string>& values = {}) const;

private:
    PlexoraLanguages _currentLanguage = PlexoraLanguages::English;
    std::map<std::string, LocalizationData, std::less<>> _localizationTexts;
};

}
