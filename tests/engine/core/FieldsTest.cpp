/*
 * Reads and writes a small record through its Describe method, which serves both directions.
 * Content::Read is strict and throws a ContentError that names the place, whereas FromJsonText
 * keeps the defaults of bad values and returns false when it refuses the text as a whole. The last
 * test checks the axes of the math helpers instead.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Unnumbered members count on from the one before, so Clear is 0 and Rain is 11.
ENGINE_ENUM(Weather, Unknown = -1, Clear, Dust = 10, Rain);

class Cargo : public Object {
public:
    virtual void Describe(Fields&) = 0;
};

class Barrels final : public Cargo {
public:
    void Describe(Fields& fields) override { fields.Add("count", count); }

    int count = 0;
};

// Add makes a field required, Optional lets it be absent, and the order of the calls is the order
// written.
struct Wagon {
    void Describe(Fields& fields)
    {
        fields.Add("speed", speed).AtLeast(0.0f);
        fields.Optional("weather", weather);
        fields.Optional("tolls", tolls);
        fields.Optional("cargo", cargo);
    }

    float speed = 2.0f;
    Weather weather = Weather::Clear;
    std::vector<std::pair<Weather, int>> tolls;
    std::vector<Ref<Cargo>> cargo;
};

class FieldsTest : public EngineTest {
protected:
    // Content picks a kind of cargo by its "type", so Barrels must be registered before it is
    // read.
    FieldsTest() { Types::Register<Barrels>(); }
};

TEST_F(FieldsTest, ARecordIsReadAcrossFilesAndWrittenInDeclaredOrder)
{
    WriteContent("cargo.json", R"([{"type": "Barrels", "count": 3}])");
    WriteContent(
        "wagon.json", R"({"cargo": "@cargo", "tolls": {"Rain": 5, "Dust": 1}, "weather": "Rain", "speed": 0.1})");
    // As a value the enum is written as its number, 11, but as a key by its name; the tolls keep
    // the order they were read in.
    EXPECT_EQ(ToJsonText(Content::Read<Wagon>("wagon")),
        R"({"speed":0.1,"weather":11,"tolls":{"Rain":5,"Dust":1},"cargo":[{"type":"Barrels","count":3}]})");
}

TEST_F(FieldsTest, AMistakeInContentNamesFilePlaceAndExpectation)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"speed": "fast"})", R"(wagon.json: speed: expected a number, found "fast")"},
        {R"({"speed": -1})", "wagon.json: speed: expected at least 0, found -1"},
        {R"({})", R"(wagon.json: expected a field "speed")"},
        {R"({"sped": 1})", "wagon.json: sped: unknown field; expected one of: speed, weather, tolls, cargo"},
        {R"({"weather": "Snow"})", "wagon.json: weather: expected one of Unknown, Clear, Dust, Rain"},
        {R"({"cargo": [{"type": "Barrels", "count": 0.5}]})", "wagon.json: cargo[0].count: expected a whole number"},
        {R"({"cargo": [{"type": "Hay"}]})", R"(cargo[0]: expected a "type" that names a kind of Cargo, found "Hay")"},
        {R"("@wagon")", "the file includes itself"},
        {"{\n\"speed\" 1}", "wagon.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("wagon.json", text);
        EXPECT_THAT([] { (void)Content::Read<Wagon>("wagon"); },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

TEST_F(FieldsTest, SavedDataKeepsTheDefaultOfEachBadValue)
{
    Wagon wagon;
    // Well-formed text returns true even though "fast" is no number and "horse" no field.
    EXPECT_TRUE(FromJsonText(R"({"speed": "fast", "weather": 10, "horse": 1, "cargo": "@cargo"})", wagon));
    EXPECT_EQ(wagon.speed, 2.0f);
    EXPECT_EQ(wagon.weather, Weather::Dust);
    EXPECT_FALSE(FromJsonText("{", wagon));
    // Every bracket is closed, but the text is nested too deep to be accepted.
    EXPECT_FALSE(FromJsonText(std::string(100000, '[') + std::string(100000, ']'), wagon));
}

TEST_F(FieldsTest, SavedDataNamesAMemberByNameOrByAnyNumberAlsoInText)
{
    // A number is taken even if no member has it, as with 7. Text that is neither a name nor a
    // whole number leaves the default, Clear, and logs one error.
    const struct {
        const char* weather;
        Weather read;
        bool logs;
    } cases[] = {
        {R"("Rain")", Weather::Rain, false},
        {"10", Weather::Dust, false},
        {R"("10")", Weather::Dust, false},
        {R"("7")", static_cast<Weather>(7), false},
        {R"("Rian")", Weather::Clear, true},
        {R"("1,5")", Weather::Clear, true},
    };
    for (const auto& [text, read, logs] : cases) {
        Wagon wagon;
        EXPECT_TRUE(FromJsonText(fmt::format(R"({{"weather": {}}})", text), wagon));
        EXPECT_EQ(wagon.weather, read) << text;
        EXPECT_EQ(TakeErrors().size(), logs ? 1U : 0U) << text;
    }
}

TEST(MathTest, AnglesFollowTheGamesAxes)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up, 1e-5f));
    // A negative angle comes back as its positive equal, so -20 is read as 340.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, 35})), IsNear(Vec3(340, 200, 35), 1e-2f));
    EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0), 1e-2f));
    // This tie does not go up: 2.5 gives 2.
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

}
