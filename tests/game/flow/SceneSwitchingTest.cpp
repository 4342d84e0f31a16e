/*
 * Checks that moving between scenes replaces what belongs to the old one, keeps the new one whole
 * and leaves no objects behind. The fixture starts a reload or switch through the game's models,
 * then runs time until the new scene has settled and its intro is skipped. Handles turn false when
 * their object is destroyed, which tells old instances from new ones, and counts of live objects
 * reveal leftovers. Other cases listen to the switching events to pin down their order.
 */
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/flow/windows/SceneLoadingWindow.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "support/GameTest.h"

namespace Dustreach {
namespace {

using Gameplay::SceneObjectsRegistry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Enters itself in the registry under one fixed id for as long as it lives. Old and new instances
// therefore compete for the same entry during a reload, and a second one in the same scene is a
// duplicate.
class Signpost final : public Component {
public:
    static constexpr int Id = 1;

private:
    void OnCreate() override { SceneObjectsRegistry::Include(Id, *this); }
    // With no object passed to deduce the type from, it has to be named here.
    void OnDestroy() override { SceneObjectsRegistry::Exclude<Signpost>(Id); }
};

class SceneSwitchingTest : public GameTest {
protected:
    void StartWithSignpost()
    {
        // The scene file names this type, so it must be known before the start loads the scene.
        Types::Register<Signpost>();
        WriteContent("scenes/prison/signpost.json", R"({"objects": [{"Signpost": {}}]})");
        StartGame();
    }

    void Reload()
    {
        const Handle<SceneContext> before = Get<ScenesModel>().ActiveSceneContext();
        Get<GlobalProgressModel>().ReloadCurrentProgress();
        const GameStateBase& prison = GetGame().GetState();
        // Both conditions are needed: the state may still count as loaded from before, so the old
        // context has to be gone too.
        ASSERT_TRUE(RunUntil([&] { return !before && prison.IsLoaded(); }));
        RunSeconds(1.0f);
        SkipIntro();
        RunSeconds(1.0f);
    }

    void Visit(Scene scene, GameStateType state)
    {
        SwitchScene(scene, state);
        RunSeconds(1.0f);
        SkipIntro();
        RunSeconds(1.0f);
    }

    /// The pool of sound sources grows whenever more sounds overlap than ever before, which is a matter of chance.
    static std::size_t CountObjects()
    {
        return Object::LiveCount() - Scenes::KeptRoot().FindDescendant("AUDIO_SOURCES")->Components().size();
    }
};

TEST_F(SceneSwitchingTest, AReloadKeepsTheNewInstanceAndItsRegistryEntries)
{
    StartWithSignpost();
    // A handle doesn't keep its object alive, so after the reload it tells whether this very
    // instance is gone.
    const Handle<Signpost> oldSignpost = SceneObjectsRegistry::Get<Signpost>(Signpost::Id);
    const Handle<IModel> oldModel = GetGame().GetState().Models().front();
    Reload();

    EXPECT_FALSE(oldSignpost);
    EXPECT_FALSE(oldModel);
    // Both signposts use id 1. The old one's removal must not take the entry of the new one with
    // it.
    EXPECT_TRUE(SceneObjectsRegistry::Get<Signpost>(Signpost::Id));
    EXPECT_TRUE(Get<ScenesModel>().IsSceneLoaded(Scene::PrisonScene));
    EXPECT_TRUE(Get<ScenesModel>().ActiveSceneContext());
    EXPECT_FALSE(Get<UIModel>().GetWindow<SceneLoadingWindow>());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SceneSwitchingTest, ReloadingAgainAndAgainLeavesNoObjectBehind)
{
    StartGame();
    // The first rounds fill the pools.
    Reload();
    Reload();
    // Taken after two rounds, so growth from filling the pools isn't mistaken for a leak. The
    // count may fall afterwards but not rise.
    const std::size_t liveObjects = CountObjects();
    Reload();
    Reload();

    EXPECT_LE(CountObjects(), liveObjects);
}

TEST_F(SceneSwitchingTest, SwitchingBackAndForthLeavesNoObjectBehind)
{
    StartGame();
    // The first round fills the pools.
    Visit(Scene::MinersTownScene, GameStateType::GameplayMinersTown);
    Visit(Scene::PrisonScene, GameStateType::GameplayPrison);
    // Counted in the prison and compared in the prison, since two different scenes hold different
    // numbers of objects.
    const std::size_t liveObjects = CountObjects();
    Visit(Scene::MinersTownScene, GameStateType::GameplayMinersTown);
    Visit(Scene::PrisonScene, GameStateType::GameplayPrison);

    EXPECT_EQ(Get<ScenesModel>().CurrentScene(), Scene::PrisonScene);
    EXPECT_LE(CountObjects(), liveObjects);
}

TEST_F(SceneSwitchingTest, ASecondSwitchIsRefusedAndTheFirstCompletesOnceItsStateHasLoaded)
{
    StartGame();
    auto& switching = Get<SceneSwitchingModel>();
    std::vector<GameStateType> entered;
    int completions = 0;
    GetGame().StateSwitched.Subscribe(&_owner, [&](GameStateType, GameStateType next) { entered.push_back(next); });
    // Adds 1 when the current state has loaded and 0 otherwise, so a completion raised too early
    // would leave the count at 0.
    switching.SwitchingCompleted.Subscribe(&_owner, [&] { completions += GetGame().GetState().IsLoaded(); });

    switching.SwitchScene(Scene::GameCompletedScene, GameStateType::GameCompleted, {.smoothUITransition = true});
    // Asked for while the first switch is under way. It must leave one error and no trace in the
    // list of entered states.
    switching.SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
    RunSeconds(3.0f);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already in progress")));
    EXPECT_THAT(entered, ElementsAre(GameStateType::ScenesSwitching, GameStateType::GameCompleted));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Get<ScenesModel>().IsSceneLoaded(Scene::PrisonScene));
}

// A state left at the moment it has loaded must not build the HUD that it was about to show.
TEST_F(SceneSwitchingTest, AStateLeftAsItLoadsShowsNoGameplayWindow)
{
    StartGame();
    // One star for the iterator, one for the pointer that the list holds. The expedition state has
    // to be in the list, as the result isn't checked.
    GameStateBase& run = **std::ranges::find(
        GetGame().GameStates(), GameStateType::Expedition, [](const auto& state) { return state->GetStateType(); });
    // Subscribed before the state is entered, so the next switch begins inside its own Loaded
    // event.
    run.Loaded.Subscribe(&_owner, [this] { GetGame().SwitchState(GameStateType::GameCompleted); });
    Get<SceneSwitchingModel>().SwitchScene(Scene::FarmExpedition1, GameStateType::Expedition);
    RunSeconds(3.0f);

    EXPECT_EQ(GetGame().GetState().GetStateType(), GameStateType::GameCompleted);
    EXPECT_EQ(Get<UIModel>().GetWindow<UI::GameplayWindow>(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SceneSwitchingTest, ASwitchBehindAWaitingLoadingWindowSavesWhileTheLocationIsCurrent)
{
    StartGame();
    Get<UIModel>().ShowWindow<SceneLoadingWindow>(&_owner);
    // The window must really be open, so that the switch finds it there instead of opening it.
    ASSERT_TRUE(RunUntil([&] { return Get<UIModel>().GetWindow<SceneLoadingWindow>() != nullptr; }));
    // Starts as None, so the test also fails if the event never comes.
    GameStateType savedIn = GameStateType::None;
    Get<SceneSwitchingModel>().SwitchingStarted.Subscribe(
        &_owner, [&] { savedIn = GetGame().GetState().GetStateType(); });

    SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison);
    EXPECT_EQ(savedIn, GameStateType::GameplayPrison);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SceneSwitchingTest, ADuplicateIsNotListedButTakesTheFirstEntryWithIt)
{
    StartWithSignpost();
    const auto all = SceneObjectsRegistry::GetAllConfigurable<Signpost>();
    // Registering a second object under id 1 reports the first of the two errors expected below.
    SceneObject& duplicate = Spawn(R"({"Signpost": {}})");
    EXPECT_EQ(SceneObjectsRegistry::GetAllConfigurable<Signpost>(), all);
    // This miss adds nothing to the errors. The one "is not found" below comes from the lookup
    // without `true`.
    EXPECT_FALSE(SceneObjectsRegistry::Get<Component>(Signpost::Id, true));

    // Its removal goes by id, so the entry of the first signpost goes too, although that one still
    // stands in the scene.
    duplicate.Destroy();
    EXPECT_FALSE(SceneObjectsRegistry::Get<Signpost>(Signpost::Id));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Duplicated id 1"), HasSubstr("is not found")));
}

}
}
