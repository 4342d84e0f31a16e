/*
 * Checks when changed data reaches the store and what the player is told when the save file fails.
 * The first tests drive a bare saver frame by frame, with a spread save already under way. The
 * later ones run the whole game and end it by a crash, so that only what was saved beforehand is
 * found at the next start. The last test covers the comparison and parsing of data versions.
 */
#include "engine/widgets/Text.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/windows/SaveNotice.h"
#include "game/models/device/HapticModel.h"
#include "game/models/saving/LocalSaver.h"
#include "support/GameTest.h"

#include <fstream>

namespace Dustreach {
namespace {

using testing::HasSubstr;

class LocalSaverTest : public EngineTest {
protected:
    // A spread save of three groups is pending when each test begins, so the frames a test runs
    // count from here.
    LocalSaverTest() { _saver.SaveAllAsync({{Group("a", "old"), Group("b", "old"), Group("c", "old")}}); }

    static ModelSaveData Group(const std::string& key, const std::string& value) { return {key, {{key, value}}, {}}; }

    static std::string Stored()
    {
        const auto& store = KeyValueStore::Instance();
        return fmt::format("{} {} {}", store.GetString("a", "-"), store.GetString("b", "-"), store.GetString("c", "-"));
    }

    LocalSaver _saver;
};

// Three groups take 30 frames. After 29 not even the first is in the store, so a crash in between
// can't leave a save half old and half new. The engine's restart shows that the result outlasts
// it.
TEST_F(LocalSaverTest, ASpreadSaveReachesTheStoreWholeTenFramesAfterItsLastGroup)
{
    RunFrames(29);
    EXPECT_EQ(Stored(), "- - -");
    RunFrames();
    RestartEngine();
    EXPECT_EQ(Stored(), "old old old");
}

TEST_F(LocalSaverTest, AnInstantSaveTakesTheSpreadOneAlongAndStaysTheNewest)
{
    RunFrames(5);
    // Loading already answers with the pending value, before the store holds it.
    EXPECT_EQ(_saver.Load("c", {"c"}).values.at("c"), "old");
    _saver.SaveAllInstantly({{Group("c", "new")}});
    EXPECT_EQ(Stored(), "old old new");
    // Forty frames are more than the spread save needs, so if it were still running it would have
    // put the old value back over the new one.
    RunFrames(40);
    EXPECT_EQ(Stored(), "old old new");
}

TEST_F(LocalSaverTest, DeletingTheSaveDiscardsTheSpreadOne)
{
    _saver.DeleteSave();
    // An instant save normally takes pending groups along; that a and c stay absent shows the
    // deletion dropped them.
    _saver.SaveAllInstantly({{Group("b", "new")}});
    RunFrames(40);
    EXPECT_EQ(Stored(), "- new -");
}

class SavingTest : public GameTest {
protected:
    bool IsHapticEnabled() const { return Get<HapticModel>().IsHapticEnabled(); }

    /// Empty while the banner is down.
    std::string Notice() const
    {
        const auto* label = GetGame().Host().Root().FindInChildren<SaveNotice>()->Host().FindInChildren<Text>();
        return label ? label->GetText() : "";
    }
};

TEST_F(SavingTest, AChangeSurvivesACrashOnlyAfterAMomentThatSaves)
{
    const struct {
        std::string_view moment;
        std::function<void()> happen;
        bool saves;
    } cases[] = {
        {"ten seconds of play", [&] { RunSeconds(10.0f); }, false},
        {"forty seconds of play", [&] { RunSeconds(40.0f); }, true},
        {"forty seconds of pause", [&] { Game::Pause(true), RunSeconds(40.0f); }, false},
        {"losing focus", [] { Application::Current().SetFocus(false); }, true},
        {"the system's pause", [] { Application::Current().SetPaused(true); }, true},
        {"quitting", [] { Application::Current().Quit(); }, true},
        {"another group's own save", [&] { Get<GlobalProgressModel>().SaveableData().Save(), RunFrames(); }, false},
        {"its own save", [&] { Get<HapticModel>().SaveableData().Save(); }, true},
        {"a switch", [&] { SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison); }, true},
        {"the start of a reload", [&] { Get<GlobalProgressModel>().ReloadCurrentProgress(), RunFrames(); }, false},
    };
    StartGame();
    for (const auto& [moment, happen, saves] : cases) {
        // Read anew in each round, because a case that saves leaves the setting flipped for the
        // next one.
        const bool before = IsHapticEnabled();
        Get<HapticModel>().ToggleHaptic();
        happen();
        RestartGame(Ending::Crash);
        EXPECT_EQ(IsHapticEnabled() != before, saves) << moment;
    }
}

TEST_F(SavingTest, ThePlayerIsToldOfAnUnreadableSaveAndOfOneThatCantBeWritten)
{
    const auto file = _options.dataFolder / "save.db";
    std::ofstream(file) << std::string(200, '?');
    StartGame();
    EXPECT_THAT(Notice(), HasSubstr("save.db.unreadable-1"));
    // Killed before the player could read it, the game tells of it again.
    RestartGame(Ending::Crash);
    EXPECT_THAT(Notice(), HasSubstr("save.db.unreadable-1"));
    // Once the notice has been up for ten seconds it counts as told, and even a crash does not
    // bring it back.
    RunSeconds(10.0f);
    RestartGame(Ending::Crash);
    EXPECT_EQ(Notice(), "");

    std::filesystem::remove(file);
    // A directory under the file's name makes writing the save fail.
    std::filesystem::create_directory(file);
    Get<HapticModel>().ToggleHaptic();
    Application::Current().SetFocus(false);
    // The outcome of the write is known only after the flush, and the frame after it lets the
    // notice appear.
    KeyValueStore::Instance().WaitForFlushes();
    RunFrames();
    EXPECT_THAT(Notice(), HasSubstr("can't be saved"));

    // With the directory gone the next save succeeds, and that takes the notice down again.
    std::filesystem::remove(file);
    Application::Current().SetPaused(true);
    KeyValueStore::Instance().WaitForFlushes();
    RunFrames();
    EXPECT_EQ(Notice(), "");
}

TEST(DataVersionTest, VersionsComparePartByPartAndAnAbsentPartIsLower)
{
    const auto version = [](std::string_view text) { return DataVersion::Parse(text).value(); };
    EXPECT_LT(version("1.0"), version("1.0.0"));
    // The parts compare as numbers: 2 is lower than 10, though as text it would come after it.
    EXPECT_LT(version("1.2.0"), version("1.10"));
    for (const auto* text : {"", "1", "abc", "1..2", "1.-2", "1.2.3.4.5"}) {
        EXPECT_FALSE(DataVersion::Parse(text)) << text;
    }
}

}
}
