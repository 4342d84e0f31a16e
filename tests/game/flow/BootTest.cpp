/*
 * Boots the whole game and checks the state, scene and windows in which it arrives, from a fresh
 * start, from a save at the end of the story and from saves with spoilt values. A case writes its
 * settings and stored values while no game is running, since the boot is what reads them.
 * StartGame goes straight into play, whereas BootGame lets a test step in while the loading screen
 * is still up. Saves are spoilt in the store between two runs and judged by what the next run
 * makes of them.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/PlexoraModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/windows/GameEndWindow.h"
#include "game/flow/windows/GameLoadingWindow.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/models/UIModel.h"
#include "game/models/device/GraphicsQualityModel.h"
#include "game/models/device/HapticModel.h"
#include "support/GameTest.h"

namespace Dustreach {
namespace {

using namespace testing;

using BootTest = GameTest;

TEST_F(BootTest, AFreshStartFillsTheBarWithoutFallingBackAndEntersThePrison)
{
    // BootGame and not StartGame, so that the subscriptions below are in place before the loading
    // gets anywhere.
    BootGame();
    std::vector<GameStateType> entered;
    GetGame().StateSwitched.Subscribe(&_owner, [&](GameStateType, GameStateType next) { entered.push_back(next); });
    // The loading model belongs to a state that is entered some frames after the boot, so it can't
    // be fetched before this wait is over.
    ASSERT_TRUE(RunUntil([&] { return GetGame().GetState().HasModel<GameLoadingModel>(); }));

    auto& loading = Get<GameLoadingModel>();
    std::vector<float> shown;
    int completions = 0;
    bool showsVersionAndHelp = false;
    loading.ProgressChanged.Subscribe(&_owner, [&](float progress) {
        shown.push_back(progress);
        EXPECT_TRUE(Get<UIModel>().GetWindow<GameLoadingWindow>());
        // Collected with `|=`, since it is enough that one progress report finds both on screen.
        // The version has to be there exactly once.
        showsVersionAndHelp |= std::ranges::count(WidgetQuery::VisibleTexts(), "1.1.0") == 1
            && WidgetQuery::FindByName("Help").has_value();
    });
    loading.LoadingCompleted.Subscribe(&_owner, [&] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return loading.IsLoadingFinished(); }));
    // The bar takes at least 0.7 s of game time, however quickly the loading itself is done.
    EXPECT_GE(Time::Now(), 0.7f);
    RunSeconds(1.0f);
    SkipIntro();

    // Sorted allows equal neighbours, so the bar may stand still but not fall back.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_TRUE(showsVersionAndHelp);
    EXPECT_EQ(shown.back(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Subscribed after the boot, the list leaves out the state the game was already in and must
    // hold one single switch.
    EXPECT_THAT(entered, ElementsAre(GameStateType::GameplayPrison));
    EXPECT_EQ(Get<ScenesModel>().CurrentScene(), Scene::PrisonScene);
    EXPECT_FALSE(Get<ScenesModel>().IsSceneLoaded(Scene::GameLoadingScene));
    EXPECT_FALSE(Get<UIModel>().GetWindow<GameLoadingWindow>());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BootTest, ASaveAtTheEndOfTheStoryStartsWithTheEndWindow)
{
    WriteContent("settings/global-progress.json", R"({"scenesSequence": ["PrisonScene", "MinersTownScene"]})");
    // With two scenes the indices run from 0 to 1, so 2 is one past the end and stands for the
    // finished story.
    Store().SetInt("CurrentSceneIndex", 2);
    StartGame();
    RunFrames(2);

    EXPECT_EQ(GetGame().GetState().GetStateType(), GameStateType::GameCompleted);
    EXPECT_TRUE(Get<UIModel>().GetWindow<GameEndWindow>());
    EXPECT_FALSE(Get<UIModel>().GetWindow<GameLoadingWindow>());
}

TEST_F(BootTest, CompletingTheLastLocationShowsTheEndWindowInPlace)
{
    WriteContent("settings/global-progress.json", R"({"scenesSequence": ["PrisonScene"]})");
    StartGame();
    // Completing and moving on are two steps. With one scene in the sequence there is no next one,
    // so the second step ends the story.
    Get<GlobalProgressModel>().CompleteScene();
    Get<GlobalProgressModel>().LoadNextScene();

    EXPECT_TRUE(RunUntil([&] { return Get<UIModel>().GetWindow<GameEndWindow>() != nullptr; }));
    // The prison stays the current scene: the end window opens over it, with no switch to another
    // scene.
    EXPECT_EQ(Get<ScenesModel>().CurrentScene(), Scene::PrisonScene);
}

TEST_F(BootTest, GarbageInEveryKeyFallsBackToTheDefaults)
{
    StartGame();
    std::vector<std::string> keys;
    // The keys are taken from a save of the running game, so whatever the models store is covered
    // without a list to maintain here. Each group adds the key of its data version.
    for (const ModelSaveData& group : GetGame().GetState().GetSave(true).dataByModels) {
        keys.push_back("DataVersion_" + group.group);
        for (const auto& [key, value] : group.data) {
            keys.push_back(key);
        }
    }

    // Three kinds of garbage: text that is no JSON, a number below zero, and valid JSON of an
    // unexpected shape.
    for (const auto* garbage : {"}{ ¤", "-7", "[null]"}) {
        EndGame();
        for (const std::string& key : keys) {
            Store().SetString(key, garbage);
        }
        // Written after the loop, so that it holds even if the loop has just spoilt this very key.
        Store().SetString("WasGraphicsQualityInitialSetupDone", "True");
        StartGame();
        RunSeconds(1.0f);

        EXPECT_EQ(Get<ScenesModel>().CurrentScene(), Scene::PrisonScene) << garbage;
        EXPECT_EQ(Graphics::QualityLevel(), 2) << garbage;
        // Each spoilt value is reported as it is dropped.
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << garbage;
    }
}

TEST_F(BootTest, ALocationThatCantBeReadIsTheLastOneWithATask)
{
    WriteContent("settings/global-progress.json",
        R"({"scenesSequence": ["PrisonScene", "MinersTownScene", "FarmScene", "NativeScene"]})");
    // The prison and the miners' town get a stored task, the farm none. That makes the miners'
    // town the fallback for an index that can't be used.
    Store().SetInt("PrisonScene_CurrentTaskIndex", 2);
    Store().SetInt("MinersTownScene_CurrentTaskIndex", 3);
    // Indices 0 to 3 name the four scenes, and 4, one past the end, means the story is complete.
    // From 5 on, below zero, or not a number, the fallback applies. " 2 " is still read as 2, so
    // blanks around a number do no harm.
    const struct {
        std::string_view index;
        Scene scene;
    } cases[] = {{"{\"_itemId\":", Scene::MinersTownScene}, {"-3", Scene::MinersTownScene},
        {"", Scene::MinersTownScene}, {"1", Scene::MinersTownScene}, {"0", Scene::PrisonScene},
        {" 2 ", Scene::FarmScene}, {"4", Scene::GameCompletedScene}, {"5", Scene::MinersTownScene},
        {"2147483647", Scene::MinersTownScene}};
    for (const auto& [index, scene] : cases) {
        Store().SetString("CurrentSceneIndex", index);
        StartGame();
        EXPECT_EQ(Get<GlobalProgressModel>().CurrentScene(), scene) << index;
        // One beyond the end is named as it is put aside.
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("CurrentSceneIndex"))) << index;
        EndGame(Ending::Crash);
    }
}

TEST_F(BootTest, GarbageInOneKeyResetsThatFieldAlone)
{
    // For each key, the value after play and then the default it must fall back to. `Resource_10`
    // holds the wood added below.
    const std::map<std::string, std::pair<std::string, std::string>> played = {
        {"Resource_10", {"5", "0"}},
        {"ResourceTotalAmount_10", {"5", "0"}},
        {"IsHapticEnabled", {"False", "True"}},
        {"GraphicsQualityLevel", {"0", "2"}},
    };
    // Asks the running game for a save instead of reading the store, so it shows what the models
    // made of the stored text.
    const auto stored = [&] {
        std::map<std::string, std::string> values;
        for (const ModelSaveData& group : GetGame().GetState().GetSave(true).dataByModels) {
            for (const auto& [key, value] : group.data) {
                if (played.contains(key)) {
                    values[key] = value;
                }
            }
        }
        return values;
    };
    StartGame();
    Get<InventoryModel>().Add(ItemId::Wood, 5, ResourceMovementSource::Debug);
    // Haptics are on by default, so one toggle gives the "False" of the table.
    Get<HapticModel>().ToggleHaptic();
    Get<GraphicsQualityModel>().SetQualityLevel(0);
    EndGame();

    for (const auto& [spoilt, values] : played) {
        // Put back at the end of the round, so that a single key is spoilt at a time.
        const std::string kept = Store().GetString(spoilt);
        Store().SetString(spoilt, "}{ ¤");
        StartGame();
        for (const auto& [key, value] : stored()) {
            // With `IsHapticEnabled` spoilt, it must read "True" again while `Resource_10` keeps
            // its "5".
            EXPECT_EQ(value, key == spoilt ? played.at(key).second : played.at(key).first) << spoilt << " spoilt";
        }
        EndGame(Ending::Crash);
        Store().SetString(spoilt, kept);
    }
}

TEST_F(BootTest, TheLoadingScreensHelpOpensTheRequestFormWithTheDeviceEscaped)
{
    // The address of the form comes from this file, which therefore has to exist before the boot.
    DataFolder::Write("services.json", R"({"links": {"supportForm": "https://help.example.com/?tf_1="}})");
    BootGame();
    // Help can be asked for during loading, but this model has to be there first.
    ASSERT_TRUE(RunUntil([&] { return GetGame().GetState().HasModel<PlexoraModel>(); }));

    Get<GameLoadingModel>().ShowHelpPage();

    EXPECT_THAT(Device::LastOpenedUrl(), StartsWith("https://help.example.com/?tf_1="));
    // The ampersand after the version shows that more fields follow, and none of them may bring in
    // an unescaped space.
    EXPECT_THAT(Device::LastOpenedUrl(), AllOf(HasSubstr("=1.1.0&"), Not(HasSubstr(" "))));
}

}
}
