/*
 * Checks which text a key gives for a language, with one localization object set up anew for each
 * case.
 */
#include "sdk/consent/PlexoraLocalization.h"

#include "SdkTest.h"

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, PicksTheSystemsLanguageAndFallsBackToEnglish)
{
    std::vector<LocalizationData> rows;
    FromJsonText(R"([{"code": "hi", "en": "replaced", "de": "ersetzt"},
                     {"code": "hi", "en": "Hello\\n{1}{2}", "pt": "Olá {1}", "hi": "नमस्ते", "jp": "やあ"}])",
        rows);
    // The later row replaces the earlier one whole, so German falls back to English instead of
    // "ersetzt". Japanese is read from "jp", the two characters \n become a line break, and {2}
    // stays because just one argument is given.
    const std::pair<const char*, const char*> cases[] = {{"pt", "Olá Jo"}, {"hi", "नमस्ते"}, {"ja", "やあ"},
        {"de", "Hello\nJo{2}"}, {"pl", "Hello\nJo{2}"}, {"xx", "Hello\nJo{2}"}};

    PlexoraLocalization localization;
    for (const auto& [language, text] : cases) {
        localization.Setup(rows, language);
        EXPECT_EQ(localization.GetLocalizedText("hi", {"Jo"}), text) << language;
    }
    EXPECT_EQ(localization.GetLocalizedText("bye"), "NOT FOUND[bye]");
}
