/*
 * Bakes short sounds and a tune from recipes, and checks that the bytes repeat, that loudness is
 * evened out, that loops close and that mistakes are explained. BakeInto takes the whole way
 * through jobs and files, while Render makes one take in memory so that its samples can be
 * measured.
 */
#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/sound/EffectRenderer.h"
#include "bake/sound/SoundJobs.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Bake;
using testing::HasSubstr;

namespace {

class SoundBakingTest : public testing::Test {
protected:
    /// Bakes the content afresh into that folder, and returns what went wrong.
    std::string BakeInto(const std::string& folder) const
    {
        // A mistake may be thrown while planning or be returned by the baking; both come back as
        // text, and an empty text means success.
        try {
            std::vector<Job> jobs = PlanSounds(_root);
            std::ranges::move(PlanMusic(_root), std::back_inserter(jobs));
            // The cache lies inside the target folder, so a bake into another folder can't borrow
            // its results.
            return fmt::format("{}", fmt::join(BakeAll(jobs, _root / folder, _root / folder / "cache").errors, "\n"));
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    Samples Render(std::string_view recipe) const
    {
        SoundRecipes recipes;
        Engine::FromJsonText(recipe, recipes["sound"]);
        const Studio studio(_root);
        return EffectRenderer(recipes, studio, 1).RenderTake("sound", 1);
    }

    TemporaryFolder _folder;
    Path _root = _folder.Path();
};

TEST_F(SoundBakingTest, GivesTheSameBytesEveryTime)
{
    _folder.Write(
        "sounds/a.json", R"({"hit": {"takes": 2, "sox": "reverb", "layers": [{"noise": [900], "length": 0.1}]}})");
    _folder.Write("music/tune.abc", "X:1\nT:Tune\n%%loop 4\nM:4/4\nL:1/4\nQ:1/4=240\nK:D\nDFAd|\n");
    // An error in either bake stops the test here, before files are compared that may not exist.
    ASSERT_EQ(BakeInto("first") + BakeInto("second"), "");

    for (const char* file : {"sounds/hit-1.wav", "sounds/hit-2.wav", "music/tune.ogg"}) {
        EXPECT_TRUE(ReadFile(_root / "first" / file) == ReadFile(_root / "second" / file)) << file;
    }
    // Takes of one sound must differ from each other, although each repeats exactly.
    EXPECT_FALSE(ReadFile(_root / "first/sounds/hit-1.wav") == ReadFile(_root / "first/sounds/hit-2.wav"));
}

TEST_F(SoundBakingTest, LevelsEverySoundAndClosesLoops)
{
    const Samples faint = Render(R"({"layers": [{"tone": [800], "length": 1, "gain": -50}]})");
    // Its period does not fit the loop, so a plain cut would jump.
    const Samples loop = Render(R"({"loop": 1, "layers": [{"tone": [400.25], "length": 2, "hold": 2, "gain": 30}]})");

    const std::size_t window = FramesIn(0.1);
    // Gains of -50 and 30 must come out equally loud.
    EXPECT_NEAR(LoudnessOf(faint, window), LoudnessOf(loop, window), 0.01f);
    EXPECT_EQ(loop.size(), FramesIn(1.0));
    // The tone makes 400.25 turns in the loop's second, so uncorrected it would end a quarter turn
    // from where it began.
    EXPECT_NEAR(loop.back(), loop.front(), 0.06f * PeakOf(loop));
}

TEST_F(SoundBakingTest, SaysWhatIsWrongWithARecipe)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"tone": [100]})", "sounds/a.json: hit.layers[0]: expected a length"},
        {R"({"use": "hit"})", "expected another sound"},
        {R"({"tone": [100], "length": 1, "sox": "lowpass wide"})", "lowpass"},
    };
    for (const auto& [layer, message] : cases) {
        // Doubled braces are literal ones to fmt. Each case overwrites the recipe of the one
        // before.
        _folder.Write("sounds/a.json", fmt::format(R"({{"hit": {{"layers": [{}]}}}})", layer));
        EXPECT_THAT(BakeInto("baked"), HasSubstr(message));
    }
}

}
