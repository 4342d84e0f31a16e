/*
 * Plays the real game with its sound captured and judges it by the recorded level, by the clips on
 * the audio sources and by the mixer's values. One fixture starts ordinary play with its music,
 * and the other keeps the story's opening and leaves only the music audible. Both start the game
 * in their constructors, so a test that needs new content or a saved setting ends the game and
 * starts it again. Many waits cover fades, and a shorter one could measure the sound before the
 * change. Sounds in the world are placed around a walker that carries the listener.
 */
#include "audio/AmbientSoundPlayer.h"
#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "engine/platform/Input.h"
#include "engine/sound/SoundSystem.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/AudioModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/gathering/GatheringToolView.h"
#include "game/items/FlyingCurrencySounds.h"
#include "game/models/UIModel.h"
#include "game/sounds/CharacterFootsteps.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "support/GameTest.h"
#include "support/SoundTest.h"
#include "ui-core/windows/Window.h"

using namespace Dustreach;

namespace {

// The level below which a recording counts as silent. Other limits are multiples of it, so 20
// times Silence is 0.01.
constexpr float Silence = 0.0005f;
/// Far from anything that a scene has placed.
constexpr Vec3 Wilds{5000.0f, 0.0f, 0.0f};

// Adds nothing to Window. The test that uses it describes its sounds in a content file, where the
// class is found by its registered name.
class NoisyWindow final : public Window {};

/// The real game, whose sound is captured.
class HeardGameTest : public GameTest {
protected:
    /// Runs until loading and the intro are over.
    void StartHearing()
    {
        // Capture begins before the game starts, so the start itself is recorded too. Listen later
        // drops what it doesn't need.
        SoundSystem::Instance().StartCapture();
        StartGame();
        RunUntil([] { return !Sounds::Current()->GameIsLoading() && !Sounds::Current()->CinematicIsPlaying(); });
    }

    Recording Listen(float seconds)
    {
        // Throws away what was captured so far, so that the result holds nothing but the seconds
        // run here.
        std::ignore = Recording::Take();
        RunSeconds(seconds);
        return Recording::Take();
    }
};

class GameSoundsTest : public HeardGameTest {
protected:
    // The game is already running when a test's body begins.
    GameSoundsTest() { StartAndListen(); }

    void StartAndListen()
    {
        StartHearing();
        // The story opens without music; these tests are about ordinary play.
        Manager().GetMusicPlayer().TriggerGamePlayMusic();
        // Lets the music come up fully before anything is measured.
        RunSeconds(10.0f);
    }

    static AudioManager& Manager() { return *AudioManager::Instance(); }

    /// The track of the louder of the two music sources.
    static std::string HeardTrack()
    {
        // Compares the volumes of the sources and not the recorded sound, so it also works while
        // the music is switched off.
        const AudioSource& a = Manager().Host().FindDescendant("MusicA")->Get<AudioSource>();
        const AudioSource& b = Manager().Host().FindDescendant("MusicB")->Get<AudioSource>();
        return std::string((a.Volume() > b.Volume() ? a : b).Clip().Name());
    }

    static std::size_t CountPlaying(std::string_view effect)
    {
        return Manager().GetAllAudioSourcesForEffect(*Asset<SoundEffect>::Load(effect)).size();
    }

    static SceneObject& SpawnWalker()
    {
        // Stands at Wilds, and its child brings the listener there. The positions that the tests
        // give in JSON use the same 5000.
        return Spawn(R"({"position": [5000, 0, 0], "CapsuleCollider": {"visitor": true, "center": [0, 1, 0]},
                         "CharacterAmbience": {}, "CharacterFootsteps": {},
                         "children": [{"name": "Ears", "AudioListenerHelper": {}}]})");
    }
};

TEST_F(GameSoundsTest, BothSwitchesReachSilenceAndSurviveARestart)
{
    // Each switch starts out on, so this one turns the sounds off and leaves the music as the only
    // thing to hear.
    Get<AudioModel>().ToggleSounds();
    RunSeconds(0.6f);
    EXPECT_GT(Listen(2.0f).Level(), 0.01f) << "the music";

    Get<AudioModel>().ToggleMusic();
    EndGame();
    // Both switches are off at the restart. Even an effect played on purpose must not be heard
    // afterwards.
    StartAndListen();
    Sounds::Play(&Sounds::taskComplete);
    EXPECT_LT(Listen(2.0f).Level(), Silence);

    Get<AudioModel>().ToggleSounds();
    // Gives the ambience time to come back. The music is still off, so the level can't be due to
    // it.
    RunSeconds(4.0f);
    EXPECT_GT(Listen(2.0f).Level(), 5.0f * Silence) << "the ambience";
}

TEST_F(GameSoundsTest, FootstepsAndAmbienceFollowTheGround)
{
    // Both patches lie 20 to the right of the walker's start, so the walk below goes from open
    // ground onto them and off again.
    Spawn(
        R"({"template": "templates/audio/surface", "position": [5020, 0, 0], "scale": [6, 1, 6], "FootstepsSurfaceId": "Wood"})");
    Spawn(
        R"({"template": "templates/audio/area", "position": [5020, 0, 0], "scale": [6, 1, 6], "AmbientAreaId": "NearWater"})");
    SceneObject& walker = SpawnWalker();
    const AmbientSoundPlayer& ambience = Manager().GetAmbientSoundPlayer();
    // Copied before the walk, as the name that has to come back once the walker leaves the water.
    const std::string ofTheScene(ambience.InitialScenePreset().Name());

    const struct {
        float x;
        std::string step;
        std::string preset;
    } walk[] = {{0.0f, "step-dirt", ofTheScene}, {20.0f, "step-wood", "water"}, {40.0f, "step-dirt", ofTheScene}};
    for (const auto& [x, step, preset] : walk) {
        walker.SetPosition(Wilds + Axis::Right * x);
        // Lets the game notice the new ground. It also lets the step before fade, since exactly
        // one has to be playing.
        RunSeconds(0.6f);
        walker.Get<CharacterFootsteps>().PlayFootstep();
        EXPECT_EQ(CountPlaying(step), 1u) << x;
        EXPECT_EQ(ambience.CurrentPreset().Name(), preset) << x;
    }
}

TEST_F(GameSoundsTest, AHitIsHeardFromItsSideWhicheverWayTheHeroFaces)
{
    Get<AudioModel>().ToggleMusic();
    SceneObject& walker = SpawnWalker();
    // Turned well away from the front, so that left and right would change if the listener turned
    // with the hero.
    walker.SetRotation(FromEuler({0.0f, 135.0f, 0.0f}));
    RunSeconds(1.0f);
    for (const float side : {1.0f, -1.0f}) {
        Asset<SoundEffect>::Load("hit-stone")->Play3D(Wilds + Axis::Right * (4.0f * side));
        const Recording hit = Listen(0.3f);
        const float near = side > 0.0f ? hit.Right() : hit.Left();
        const float far = side > 0.0f ? hit.Left() : hit.Right();
        EXPECT_GT(near, 2.0f * far) << side;
        // Lets this hit die away before the one from the other side is recorded.
        RunSeconds(1.0f);
    }
}

TEST_F(GameSoundsTest, AWindowSoundsOnceAndMufflesTheGameEachTimeItShows)
{
    // The game from the constructor is already running, so it is ended and started again after the
    // new content and the new type are in place.
    WriteContent("ui/windows/noisy.json",
        R"({"NoisyWindow": {}, "UiWindowSounds": {"showSound": "window-open", "muffle": true}})");
    EndGame();
    Types::Register<NoisyWindow>();
    StartAndListen();

    for (int showing = 0; showing < 2; ++showing) {
        Get<UIModel>().ShowWindow<NoisyWindow>(&Get<AudioModel>(), ShowInHierarchyStrategy::OnTop);
        RunFrames(2);
        // The count must be exactly 1 at both showings. The second one has to sound again, without
        // the first still playing.
        EXPECT_EQ(CountPlaying("window-open"), 1u);
        RunSeconds(1.1f);
        EXPECT_EQ(AudioMixer::Instance().Get("GameSoundsFilter"), 1500.0f);

        Get<UIModel>().HideWindow<NoisyWindow>();
        RunSeconds(1.1f);
        EXPECT_EQ(AudioMixer::Instance().Get("GameSoundsFilter"), 22000.0f);
    }
}

TEST_F(GameSoundsTest, TheSettingsWindowPlaysTheCampfireTuneBehindItsMuffle)
{
    const auto tap = [this](std::string_view name) {
        const auto widget = WidgetQuery::FindByName(name);
        // A button that lies under another widget couldn't be tapped by a player, so finding it
        // isn't enough.
        ASSERT_TRUE(widget && !widget->coveredBy) << name;
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    };
    // With the sounds off, the level measured below belongs to the music.
    Get<AudioModel>().ToggleSounds();

    tap("Settings");
    RunSeconds(1.5f);
    EXPECT_EQ(AudioMixer::Instance().Get("GameMusicFilter"), 1500.0f);
    EXPECT_EQ(HeardTrack(), "music/campfire");
    // The filter may dull the tune but must not make it inaudible.
    EXPECT_GT(Listen(2.0f).Level(), 20.0f * Silence);

    tap("Close");
    RunSeconds(1.5f);
    EXPECT_EQ(AudioMixer::Instance().Get("GameMusicFilter"), 22000.0f);
    EXPECT_EQ(HeardTrack(), "music/trail");
}

TEST_F(GameSoundsTest, ABurstOfPickupsKeepsOnlyTheNewestTen)
{
    // The first sound plays at once. The coin and the ten pieces of wood then wait, which makes
    // eleven, so the oldest of them, the coin, is dropped.
    FlyingCurrencySounds::CountSound(ItemId::Herb);
    FlyingCurrencySounds::CountSound(ItemId::Coins);
    for (int icon = 0; icon < 10; ++icon) {
        FlyingCurrencySounds::CountSound(ItemId::Wood);
    }
    EXPECT_EQ(CountPlaying("count-soft"), 1u);
    EXPECT_EQ(CountPlaying("count-wood"), 0u);

    // Long enough for the next waiting sound to start, which has to be wood.
    RunSeconds(0.1f);
    EXPECT_EQ(CountPlaying("count-coin"), 0u);
    EXPECT_GE(CountPlaying("count-wood"), 1u);
}

TEST_F(GameSoundsTest, APropSoundsAgainWhenItComesBack)
{
    SceneObject& fire = Spawn(R"({"PropIdleSoundTrigger": {"soundToPlay": "campfire", "playOnEnable": true}})");
    RunFrames(2);
    // Switched off first and then on, because the second start is the one in question.
    for (const bool isActive : {false, true}) {
        fire.SetActive(isActive);
        RunSeconds(0.1f);
        EXPECT_EQ(fire.Get<AudioSource>().IsPlaying(), isActive);
    }
}

TEST_F(GameSoundsTest, TheFlamethrowerRoarsOnlyWhileInTheHands)
{
    const auto roaring = [] { return CountPlaying("flame-loop"); };
    // A tool starts out shown, so it is put away before it is taken out.
    const auto takeOut = [this](SceneObject& tool, bool isOnTheBack) {
        auto& view = tool.Get<Gameplay::GatheringToolView>();
        view.Init(isOnTheBack, 1);
        view.Hide(true);
        view.Show(false, !isOnTheBack, isOnTheBack);
        RunSeconds(0.5f);
    };
    SceneObject& slung = Spawn(R"({"template": "templates/tools/flamethrower"})");
    takeOut(slung, true);
    EXPECT_EQ(roaring(), 0u) << "on the back";
    // Removed so that the cases below count no roar but that of their own tool.
    slung.Destroy();

    // Each way gets a new tool. The hidden and the deactivated one stay in the scene, so a roar
    // left over from them would make the next count 2.
    const struct {
        const char* away;
        std::function<void(SceneObject&)> putAway;
    } ways[] = {
        {"hidden", [](SceneObject& tool) { tool.Get<Gameplay::GatheringToolView>().Hide(false); }},
        {"deactivated", [](SceneObject& tool) { tool.SetActive(false); }},
        {"destroyed", [](SceneObject& tool) { tool.Destroy(); }},
    };
    for (const auto& [away, putAway] : ways) {
        SceneObject& tool = Spawn(R"({"template": "templates/tools/flamethrower"})");
        takeOut(tool, false);
        EXPECT_EQ(roaring(), 1u) << away;
        putAway(tool);
        RunSeconds(0.5f);
        EXPECT_EQ(roaring(), 0u) << away;
    }
}

TEST_F(GameSoundsTest, AClipsEventsPlayTheEffectsThatTheyName)
{
    Spawn(R"({"position": [5000, 0, 0], "Model": "models/miners-town/nail-press", "Animator": {"play": "Work"},
              "AnimationSound": {}})");
    // Nothing here asks for the effect directly. It has to come from the playing animation within
    // one second.
    EXPECT_TRUE(RunUntil([] { return CountPlaying("press-stroke") > 0; }, 1.0f));
}

TEST_F(GameSoundsTest, TheWorldFallsSilentWhileTheNextPlaceLoads)
{
    Get<AudioModel>().ToggleMusic();
    RunSeconds(0.6f);
    const Asset<SoundEffect> roar = Asset<SoundEffect>::Load("flame-loop");
    // Each call starts one more roar and measures at once, so earlier ones have to be stopped when
    // two levels are compared.
    const auto roarHeard = [this, &roar] {
        roar->Play();
        return Listen(0.1f).Level();
    };
    const float open = roarHeard();
    ASSERT_GT(open, 20.0f * Silence);

    auto& switching = Get<SceneSwitchingModel>();
    switching.SwitchScene(Scene::MinersTownScene, GameStateType::GameplayMinersTown);
    ASSERT_TRUE(RunUntil([] { return Sounds::Current()->GameIsLoading(); }));
    // Lets the mute take hold after loading was first reported.
    RunFrames(2);
    EXPECT_LT(roarHeard(), Silence);

    ASSERT_TRUE(RunUntil([&switching] { return !switching.IsSwitchingInProgress(); }));
    SkipIntro();
    RunSeconds(2.0f);
    // The roar was started twice before, in the open and during loading. Without this, leftovers
    // could lift the level and hide a world that stayed too quiet.
    StopAll(roar);
    EXPECT_GT(roarHeard(), 0.5f * open);
}

TEST_F(GameSoundsTest, TheAlienMinesPlayTheirOwnTuneAndEchoEveryBlow)
{
    // The blow itself is over after half a second, as the silence in the open shows, so what is
    // recorded later is its echo.
    const auto echoOfABlow = [this] {
        Sounds::Current()->MuteAmbience();
        Sounds::Play(&Sounds::hitBase);
        RunSeconds(0.5f);
        return Listen(0.3f).Level();
    };
    // The music would cover the faint echo, so it stays off for the whole test.
    Get<AudioModel>().ToggleMusic();
    RunSeconds(0.6f);
    EXPECT_LT(echoOfABlow(), Silence) << "in the open";

    Get<AlienMinesModel>().StartAlienMinesExpedition(0);
    ASSERT_TRUE(RunUntil([this] {
        return Get<ScenesModel>().CurrentScene() == Scene::AlienMinesScene
            && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
    }));
    SkipIntro();
    // Waits for the mine's tune to take over from the earlier one. HeardTrack can tell with the
    // music off, too.
    RunSeconds(21.0f);
    EXPECT_EQ(HeardTrack(), "music/mine");
    EXPECT_GT(echoOfABlow(), 2.0f * Silence) << "below";
}

TEST_F(GameSoundsTest, ABusyMinuteNeitherClipsNorBuriesTheMusic)
{
    SpawnWalker();
    // Measured with the walker already in place, so the loud seconds are compared with music heard
    // from the same spot.
    const float music = Listen(5.0f).Level();
    for (int second = 0; second < 60; ++second) {
        for (const auto effect : {&Sounds::swingTool, &Sounds::hitBase, &Sounds::hitDebris, &Sounds::destroy}) {
            Sounds::Play(effect);
        }
        for (const char* effect : {"hit-stone", "break-stone", "shot-shotgun", "tanker-attack", "bug-death"}) {
            // Every source is 4 away from the walker, in a random direction, so the crowd of
            // sounds surrounds the listener.
            Asset<SoundEffect>::Load(effect)->Play3D(Wilds + Random::OnUnitSphere() * 4.0f);
            FlyingCurrencySounds::SpawnSound(ItemId::Iron);
        }
        const Recording heard = Listen(1.0f);
        // A peak above 1 would clip. The level has to stay between half and five times that of the
        // music alone, so nothing is buried and nothing gets far too loud.
        ASSERT_LE(heard.Peak(), 1.0f) << second;
        ASSERT_GT(heard.Level(), 0.5f * music) << second;
        ASSERT_LT(heard.Level(), 5.0f * music) << second;
    }
}

/// The story's first minutes, as a new player hears them.
class StoryMusicTest : public HeardGameTest {
protected:
    StoryMusicTest() { StartAndMuteTheWorld(); }

    /// Only the music is left to hear.
    void StartAndMuteTheWorld()
    {
        StartHearing();
        // The switch is saved, so after a restart the sounds may already be off. Toggling without
        // asking would turn them on again.
        if (Get<AudioModel>().IsSoundsEnabled()) {
            Get<AudioModel>().ToggleSounds();
        }
    }

    static void BreakTheWall()
    {
        SceneObject* wall = Scenes::Active()->Root().FindDescendant("WeakWall");
        ASSERT_TRUE(wall);
        // The damage is large enough to bring the wall down in one blow.
        wall->Get<Gameplay::DestructibleObject>().ApplyDamage(1'000'000.0f, false, true);
    }
};

TEST_F(StoryMusicTest, TheThemeWaitsInJailForTheWallToBreakAndThenStays)
{
    // The music is switched on, so the silence means that the theme has not started yet.
    RunSeconds(1.0f);
    EXPECT_LT(Listen(3.0f).Level(), Silence) << "in the cell";

    BreakTheWall();
    RunSeconds(10.0f);
    const float theme = Listen(3.0f).Level();
    EXPECT_GT(theme, 20.0f * Silence);

    EndGame();
    // The wall isn't broken again here. The theme has to return from the saved progress alone, at
    // no less than half its earlier level.
    StartAndMuteTheWorld();
    RunSeconds(10.0f);
    EXPECT_GT(Listen(3.0f).Level(), 0.5f * theme) << "in the yard after a restart";
}

}
