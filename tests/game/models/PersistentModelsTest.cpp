/*
 * Checks models whose state comes from the clock, the device, the stored save or the configuration
 * files. A test first sets up that source, then starts the game or boots it just far enough for
 * the model to exist, and compares the model's answers with worked values. Where a model acts on
 * the engine, as with shadows, vibration and render scale, the effect is checked there too.
 */
#include "engine/platform/Haptics.h"
#include "engine/render/Graphics.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/device/GraphicsQualityModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/settings/GatheringToolsRemoteSettings.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "support/GameTest.h"

namespace Dustreach {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using PersistentModelsTest = GameTest;

// The clock is set four seconds before the reset and two seconds are played, giving two ticks.
// Five seconds of pause then carry the clock past the reset, but neither the event nor the session
// time moves until play goes on.
TEST_F(PersistentModelsTest, TheDailyResetIsRaisedOnceAtTwoAndAPauseStopsItAndTheWorld)
{
    StartGame();
    auto& time = Get<TimeModel>();
    const DateTime reset = time.DailyResetTime();
    // Counted from the epoch, the remainder within a day is two hours, so the reset falls at 02:00
    // UTC.
    EXPECT_EQ(reset.time_since_epoch() % 24h, 2h);
    EXPECT_EQ(time.GetTimeUntilReset(1) - time.GetTimeUntilReset(0), 24h);
    std::vector<DateTime> raised;
    int ticks = 0;
    time.DailyResetTimeHasSet.Subscribe(&_owner, [&](DateTime next) { raised.push_back(next); });
    time.SecondsTick.Subscribe(&_owner, [&] { ++ticks; });

    MoveClock(time.GetSecondsLeft(ToUnixTimeStamp(reset)) - 4.0f);
    RunSeconds(2.0f);
    Game::Pause(true);
    const float sessionTime = SessionClock::Now();
    EXPECT_GT(sessionTime, 0.0f);
    RunSeconds(5.0f);
    EXPECT_EQ(SessionClock::Now(), sessionTime);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(raised.empty());
    // The reset is already about three seconds overdue here; the time left stops at zero and does
    // not turn negative.
    EXPECT_EQ(time.GetTimeUntilReset(0), 0s);

    Game::Pause(false);
    RunSeconds(5.0f);
    // The event carries the reset that comes next, not the one just reached, and the overdue reset
    // is raised a single time.
    EXPECT_THAT(raised, ElementsAre(reset + 24h));
}

TEST_F(PersistentModelsTest, TheFirstRunChoosesTheQualityAndLaterRunsKeepIt)
{
    const auto qualityOn = [&](int ram, int videoMemory) {
        BootGame();
        // The memory sizes have to be in place before the quality model exists, because it chooses
        // its level from them on the first run.
        Device::SetMemoryMegabytes(ram, videoMemory);
        EXPECT_TRUE(RunUntil([&] { return GetGame().GetState().HasModel<GraphicsQualityModel>(); }));
        const QualityLevel level = Get<GraphicsQualityModel>().Quality();
        EXPECT_EQ(Graphics::IsKeywordEnabled("_DISABLE_SHADOWS"), level == QualityLevel::Low);
        EndGame();
        return level;
    };
    using enum QualityLevel;
    // Either kind of memory can hold the level down. With 4096 MB of RAM, 768 MB of video memory
    // gives Low, 1024 still gives Medium and 1025 gives High; with plenty of video memory, 2048 MB
    // of RAM gives Low.
    const std::tuple<int, int, QualityLevel> cases[] = {
        {2048, 4096, Low}, {4096, 768, Low}, {3000, 2048, Medium}, {4096, 1024, Medium}, {4096, 1025, High}};
    for (const auto& [ram, videoMemory, level] : cases) {
        Store().DeleteAll();
        EXPECT_EQ(qualityOn(ram, videoMemory), level) << ram << " and " << videoMemory;
    }
    // The store is not emptied this time, so High from the last case is kept although both sizes
    // are below those of the Low cases.
    EXPECT_EQ(qualityOn(512, 0), High);
}

TEST_F(PersistentModelsTest, AFrequentVibrationWaitsOutItsCooldownAndNoneComesWhileSwitchedOff)
{
    StartGame();
    RunSeconds(1.0f);
    auto& haptics = Get<HapticModel>();
    int played = 0;
    Haptics::Played().Subscribe(&_owner, [&](HapticPreset) { ++played; });
    const auto playAfter = [&](float seconds) {
        RunSeconds(seconds);
        haptics.PlayWithCooldown(HapticPreset::MediumImpact);
        return played;
    };
    EXPECT_EQ(playAfter(0.0f), 1);
    // This call comes 0.1 seconds after the one that played and is dropped. The next, 0.2 seconds
    // after it, plays, so a dropped call does not start the cooldown anew.
    EXPECT_EQ(playAfter(0.1f), 1);
    EXPECT_EQ(playAfter(0.1f), 2);

    haptics.ToggleHaptic();
    haptics.Play(HapticPreset::Success);
    // The wait of 0.2 seconds was long enough for the cooldown above, so it is the switch that
    // keeps this call silent.
    EXPECT_EQ(playAfter(0.2f), 2);
}

TEST_F(PersistentModelsTest, TasksAreNumberedAcrossTheStoryWithoutGaps)
{
    // Builds the JSON list of tasks for one scene. The doubled braces are how fmt writes a literal
    // brace.
    const auto tasks = [](std::initializer_list<std::string_view> names) {
        std::vector<std::string> list;
        for (const std::string_view name : names) {
            list.push_back(fmt::format(
                R"({{"type": "CollectItems", "name": "{0}", "description": "{0}", "resources": {{"Wood": 1}}}})",
                name));
        }
        return fmt::format("[{}]", fmt::join(list, ","));
    };
    // The three files' worth of cases in one setup: PrisonScene has two tasks, MinersTownScene is
    // in the sequence without any, and LumberYardScene has a task but no place in the sequence.
    WriteContent(
        "settings/global-progress.json", R"({"scenesSequence": ["PrisonScene", "MinersTownScene", "FarmScene"]})");
    WriteContent("settings/tasks.json",
        fmt::format(R"({{"scenes": {{"PrisonScene": {}, "FarmScene": {}, "LumberYardScene": {}}}}})", tasks({"a", "b"}),
            tasks({"c"}), tasks({"d"})));
    BootGame();
    ASSERT_TRUE(RunUntil([&] {
        const auto* settings = GetGame().GetState().Find<SettingsModel>();
        return settings && settings->IsLoaded();
    }));

    const auto& settings = Get<SettingsModel>();
    const auto numberOf = [&](Scene scene, int index) {
        return settings.GetAbsoluteTaskNumber(*settings.Local().Tasks().Get(scene)->at(index));
    };
    EXPECT_EQ(numberOf(Scene::PrisonScene, 0), 0);
    EXPECT_EQ(numberOf(Scene::PrisonScene, 1), 1);
    // The two prison tasks take 0 and 1, and the town without settings takes no number, so the
    // farm goes on with 2. A scene outside the sequence gets -1 and does not count towards the
    // last number either.
    EXPECT_EQ(numberOf(Scene::FarmScene, 0), 2);
    EXPECT_EQ(numberOf(Scene::LumberYardScene, 0), -1);
    EXPECT_EQ(settings.GetAbsoluteLastTaskNumber(), 2);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Tasks settings for scene MinersTownScene not found!")));
}

TEST_F(PersistentModelsTest, RemoteKeysOverrideTheirDefaultsAndAMalformedTextFallsBack)
{
    // The upgrade times are JSON inside a string. The outer text is valid and only the inner one
    // is broken, so that setting alone falls back to its default while the keys after it are still
    // read.
    Configure(R"({"energyMax": 45, "gatheringToolUpgradeTimes": "{oops", "BaseItemFindValue": 2.5,
        "graphicsHighRenderScale": 0.75, "graphicsPoorRenderScale": 0.05})");
    StartGame();
    const auto& remote = Get<SettingsModel>().Remote();

    EXPECT_EQ(remote.General().MaxEnergy(), 45);
    EXPECT_EQ(remote.General().EnergyRegenDuration(), 1200);
    EXPECT_EQ(remote.General().BaseItemFindValue(), 2.5f);
    EXPECT_THAT(remote.Gathering().GetGatheringToolUpgradeTimes().times, ElementsAre(10.0f, 20.0f));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("parsing failed")));
    Get<GraphicsQualityModel>().SetQualityLevel(0);
    // Level 0 is the highest quality here: it takes the 0.75 configured for the high scale, not
    // the 0.05 of the poor one.
    EXPECT_EQ(Graphics::RenderScale(), 0.75f);
}

}
}
