#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

ENGINE_ENUM(PlexoraLanguages, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hugarian, Hungarian = 18, Icelandic, Indonesian,
    Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
    Unknown, Hindi);

/// One text of the SDK's own popups, in each language that the server has it in.
class LocalizationData {
public:
    [[nodiscard]] static bool IsSupported(PlexoraLanguages language);

    void Describe(Fields& fields);

    [[nodiscard]] const std::string& Code() const { return _code; }
    /// The English text when the row has none in that language.
    [[nodiscard]] std::string TextIn(PlexoraLanguages language) const;

private:
    std::string _code;
    std::map<std::string_view, std::string> _textsByColumn;
};

}
