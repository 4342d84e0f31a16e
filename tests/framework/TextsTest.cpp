/*
 * Checks how saved strings are read as numbers, flags and enumerations, and how numbers, times,
 * colours and labels are written. Most tests are tables of an input and its expected result.
 * Reading falls back to a given default when the text does not fit, and some of those failures
 * also leave an error that the test collects.
 */
#include "engine/widgets/Text.h"
#include "framework/ColorExtensions.h"
#include "framework/DateTimeExtensions.h"
#include "framework/DictionaryExtensions.h"
#include "framework/EnumParseHelper.h"
#include "framework/NumberFormats.h"
#include "framework/Safely.h"
#include "framework/StringExtensions.h"
#include "framework/TimeSpanExtensions.h"
#include "framework/screen/TextExtensions.h"
#include "support/EngineTest.h"

namespace Orvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The values are single bits, so names can be combined.
ENGINE_ENUM(Weather, Clear, Dust = 2, Rain = 4);

using TextsTest = EngineTest;

TEST_F(TextsTest, SavedValuesReadOrFallBack)
{
    // A comma is taken as a separator of thousands, so "1,5" is 15, but not after the decimal
    // point, so "1.5,0" falls back. Brackets or a trailing minus make a number negative. Whole
    // numbers are stricter, and 2147483648 is one more than an int holds.
    const struct {
        std::string text;
        int asInt;
        float asFloat;
    } cases[] = {{"", 7, 7.0f}, {" 42 ", 42, 42.0f}, {"+3", 3, 3.0f}, {"+-3", 7, 7.0f}, {"4.2", 7, 4.2f},
        {"1,5", 7, 15.0f}, {"(2)", 7, -2.0f}, {"2-", 7, -2.0f}, {"-1e-2", 7, -0.01f}, {"2147483648", 7, 2147483648.0f},
        {"1.5,0", 7, 7.0f}, {"12abc", 7, 7.0f}};
    for (const auto& [text, asInt, asFloat] : cases) {
        const SavedValues values{{"key", text}};
        EXPECT_EQ(GetInt(values, "key", 7), asInt) << text;
        EXPECT_EQ(GetFloat(values, "key", 7.0f), asFloat) << text;
        // Strings come back as they were saved, with their spaces, and an empty one does not count
        // as missing.
        EXPECT_EQ(GetString(values, "key", "default"), text);
    }

    const SavedValues values{{"flag", " tRUE "}, {"one", "1"}, {"big", "5000000000"}};
    EXPECT_TRUE(GetBool(values, "flag"));
    // Words are read in any case and with spaces around them, but "1" is not a flag.
    EXPECT_FALSE(GetBool(values, "one"));
    EXPECT_EQ(GetLong(values, "big"), 5'000'000'000);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The last argument asks for an error when the key is absent; the default is returned either
    // way.
    EXPECT_EQ(GetString(values, "absent", "default", true), "default");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(TextsTest, EnumerationsParseFromNamesListsAndAnyNumber)
{
    // "Dust, Rain" combines 2 and 4 to 6. A number is taken even if no name has it, while "dust"
    // fails for its case and falls back to Clear, which is 0.
    const std::pair<std::string_view, int> cases[] = {
        {" Dust ", 2}, {"Dust, Rain", 6}, {"-9", -9}, {"dust", 0}, {"", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(static_cast<int>(EnumParseHelper::TryParse(text, false, Weather::Clear)), value) << text;
    }
    // Two errors, from the wrong case and from the empty text.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't parse dust enum value", _));
    EXPECT_EQ(EnumParseHelper::TryParse("dust", true, Weather::Clear), Weather::Dust);

    Weather weather{};
    // Stricter than TryParse: 3 is a number but no declared value, so the fallback is written to
    // weather and the call reports failure.
    EXPECT_FALSE(EnumParseHelper::TryParseFromNumberString("3", weather, Weather::Rain));
    EXPECT_EQ(weather, Weather::Rain);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't parse 3 as enum value of type Weather"));
    EXPECT_TRUE(EnumParseHelper::TryParseFromNumberString("2", weather, Weather::Rain));
}

TEST_F(TextsTest, NumbersAndTimesAreCutAndNeverRoundedUp)
{
    // Digits are cut, not rounded: 1099 is 1.09 thousand and reads "1K", and 999'999 stops at
    // "999.9K". Negative amounts are not shortened, and percentages stop at 100. Long times drop
    // their smallest units, so 25h and 5s lose the seconds.
    const std::pair<std::string, std::string_view> cases[] = {{ToKiloString(999), "999"}, {ToKiloString(1099), "1K"},
        {ToKiloString(1299), "1.2K"}, {ToKiloString(999'999), "999.9K"}, {ToKiloString(-5000), "-5000"},
        {ToPercentsString(0.555f), "55%"}, {ToPercentsString(1.7f), "100%"}, {ToTimeString(59.9s), "59s"},
        {ToTimeString(1h), "1h 0m 0s"}, {ToTimeString(25h + 5s), "1d 1h 0m"}, {ToTimeStringShortened(65s), "01m 05s"},
        {ToTimeStringShortened(90min), "01h 30m"}, {ToTimeStringShortened(245h), "10d 05h"},
        {AddColor("a", Engine::Color::Red()), "<color=#FF0000FF>a</color>"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Half a second before the epoch is cut towards zero, not down to -1.
    EXPECT_EQ(ToUnixTimeStamp(DateTime(-500ms)), 0);
}

// A multiplier under 1 reads ".5", as a pattern of "#.#" writes it.
TEST_F(TextsTest, TenthsKeepNoZeroThatSaysNothing)
{
    // Unlike the formats above, these round: 1.25 becomes "1.3" and 0.96 becomes "1". Zero has no
    // digit left to write and gives an empty text.
    const std::pair<float, std::string_view> cases[] = {{2.0f, "2"}, {1.5f, "1.5"}, {1.25f, "1.3"}, {0.5f, ".5"},
        {0.96f, "1"}, {10.04f, "10"}, {0.0f, ""}, {-0.5f, "-.5"}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ToTenthsString(value), expected) << value;
    }
}

TEST_F(TextsTest, ColoursAndLabelsAreSetSafely)
{
    // An intensity of 1 doubles the three colours, even past 1, and the alpha of 0.2 is replaced
    // by 1.
    const Engine::Color bright = ToHDR(Engine::Color(0.5f, 0.25f, 1.0f, 0.2f), 1.0f);
    EXPECT_EQ(bright, Engine::Color(1.0f, 0.5f, 2.0f, 1.0f));

    bool called = false;
    // The flag is set before the throw, so it proves that the function ran and that its exception
    // did not get out.
    Safely::Do([&] { called = true, throw std::runtime_error("lost"); });
    Safely::Do(nullptr);
    EXPECT_TRUE(called);

    LocalizationLayer::Localization::Translations()["Title"] = "Dustreach";
    Engine::SceneObject& object = Spawn(R"({"Canvas": {}, "Text": {}})");
    // A handle rather than a reference, because the label is used once more after its object is
    // destroyed.
    const Engine::Handle<Engine::Text> label = object.Get<Engine::Text>();
    SetLocalizedText(label, "Title");
    EXPECT_EQ(label->GetText(), "Dustreach");
    object.Destroy();
    RunFrames();
    // The label is gone by now, and the call must do nothing rather than touch it.
    SetLocalizedText(label, "Title");
}

}
}
