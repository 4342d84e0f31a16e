/*
 * Drives the manager, its music and its mixer states, and checks what comes out by listening. The
 * music tracks and the steady world sound have different pitches, so `Hear` can follow one of them
 * in the mix. Volumes are mostly compared with a level measured earlier in the same test.
 */
#include "audio/AmbientSoundPlayer.h"
#include "audio/AudioFixture.h"
#include "audio/MusicPlayer.h"

using namespace Engine;
using namespace VarnekAudio;

namespace {

// High enough for muffling to take most of it away.
constexpr float BrightHz = 6000.0f;

class SoundsTest : public AudioFixture {
protected:
    SoundsTest() { WriteTone("sounds/bright-1", BrightHz, 0.5f); }

    /// Starts a steady sound of the world, and returns how loud it is.
    float StartGameSound()
    {
        _gameSound = EffectFrom(R"({"clips": "bright", "loop": true, "mixerRouting": "Game"})");
        _gameSound->Play();
        return Hear(BrightHz, 0.1f);
    }

    // Listening takes another 0.1 s, so the clock moves by `afterSeconds` plus 0.1 s.
    float Hear(float hertz, float afterSeconds)
    {
        RunSeconds(afterSeconds);
        return Listen(0.1f).At(hertz);
    }

    AudioManager& _manager = StartManager();
    Sounds& _sounds = _manager.GetSounds();
    MusicPlayer& _music = _manager.GetMusicPlayer();
    Asset<SoundEffect> _gameSound;
};

TEST_F(SoundsTest, MusicCrossfadesByStateAlsoWhilePaused)
{
    Time::SetScale(0.0f);
    _music.ApplyMusic(MusicState::GamePlay);
    const float full = Hear(GameMusicHz, 1.1f);
    EXPECT_GT(full, 0.1f);

    // Combat has no track in the fixture's settings, so the game music must go on as it was.
    _music.ApplyMusic(MusicState::Combat);
    _music.ApplyMusic(MusicState::Mine, 2.0f, 4.0f);
    // The listening is centred on 1 s: halfway through the 2 s fade-out, and a quarter into the 4
    // s fade-in.
    RunSeconds(0.95f);
    const Recording both = Listen(0.1f);
    EXPECT_NEAR(both.At(GameMusicHz) / full, 0.5f, 0.05f);
    EXPECT_NEAR(both.At(MineMusicHz) / full, 0.25f, 0.05f);
    EXPECT_NEAR(Hear(MineMusicHz, 3.1f) / full, 1.0f, 0.02f);

    // The fade-out ends at 0.5 s, the pause at 1.5 s and the fade-in at 2 s. Silence is checked
    // from 0.7 to 1.4 s, and full volume from 2.2 s.
    _music.ApplyMusic(MusicState::GamePlay, 0.5f, 0.5f, true, 1.0f);
    RunSeconds(0.7f);
    EXPECT_LT(Listen(0.7f).Level(), Silence);
    EXPECT_NEAR(Hear(GameMusicHz, 0.8f) / full, 1.0f, 0.02f);
}

TEST_F(SoundsTest, EachSwitchSilencesOnlyItsOwnBus)
{
    _music.ApplyMusic(MusicState::GamePlay);
    StartGameSound();

    _manager.SetSoundVolume(0.0f);
    EXPECT_LT(Hear(BrightHz, 0.6f), Silence);
    EXPECT_GT(Hear(GameMusicHz, 0.5f), 0.1f);

    _manager.SetSoundVolume(1.0f);
    _manager.SetMusicVolume(0.0f);
    EXPECT_LT(Hear(GameMusicHz, 0.6f), Silence);
    // Needs no wait: the 0.7 s spent on the check above also gave the world sound time to return.
    EXPECT_GT(Hear(BrightHz, 0.0f), 0.1f);
}

TEST_F(SoundsTest, OnlyTheFirstMufflerLiftsTheMuffling)
{
    const float open = StartGameSound();
    SceneObject& first = Spawn(R"({"Muffle": {}})");
    SceneObject& second = Spawn(R"({"Muffle": {}})");
    EXPECT_LT(Hear(BrightHz, 1.1f), 0.15f * open);

    // The second muffler came when the sound was already muffled, so switching it off must change
    // nothing.
    second.SetActive(false);
    EXPECT_LT(Hear(BrightHz, 1.1f), 0.15f * open);
    first.Destroy();
    EXPECT_NEAR(Hear(BrightHz, 1.1f), open, 0.01f);
}

TEST_F(SoundsTest, LoadingAndCinematicsSilenceTheWorld)
{
    const float open = StartGameSound();
    _sounds.LoadingStart();
    EXPECT_LT(Hear(BrightHz, 0.1f), Silence);
    _sounds.LoadingEnd();
    EXPECT_NEAR(Hear(BrightHz, 0.2f), open, 0.01f);

    _sounds.CinematicStart();
    EXPECT_LT(Hear(BrightHz, 1.1f), Silence);
    _sounds.CinematicEnd();
    RunSeconds(0.8f);
    _sounds.CameraFocus();
    EXPECT_NEAR(Hear(BrightHz, 0.5f), open, 0.01f) << "a focus gives way to the cinematic's end";
    EXPECT_FALSE(_sounds.CinematicIsPlaying());
}

TEST_F(SoundsTest, TheMinesReverberate)
{
    // `Level` measures the whole mix, so the music has to be gone first.
    _manager.SetMusicVolume(0.0f);
    RunSeconds(0.6f);
    const auto echoOfAHit = [this] {
        Sounds::Play(&Sounds::hitBase);
        // The dry hit is over by then, so what is still heard is the echo.
        RunSeconds(0.5f);
        return Listen(0.3f).Level();
    };

    EXPECT_LT(echoOfAHit(), Silence);
    _sounds.EnterMine();
    EXPECT_GT(echoOfAHit(), 2.0f * Silence);
    _sounds.ExitMine();
    EXPECT_LT(echoOfAHit(), Silence);
}

TEST_F(SoundsTest, EachSceneBringsItsAmbienceWhichStopsWithTheSwitch)
{
    const AmbientSoundPlayer& player = _manager.GetAmbientSoundPlayer();
    // The settings list "cavescene" in lower case, and it must match "CaveScene". The loading
    // scene keeps the preset before it, and another unlisted scene gets the default.
    const std::pair<std::string, std::string> cases[] = {
        {"CaveScene", "cave"}, {"GameLoadingScene", "cave"}, {"UnlistedScene", "desert"}};
    for (const auto& [scene, preset] : cases) {
        WriteContent(Scenes::FolderOf(scene) + "/scene.json", R"({"objects": []})");
        Scenes::LoadNow(scene);
        EXPECT_EQ(player.CurrentPreset().Name(), preset) << scene;
    }
    RunSeconds(3.0f);
    EXPECT_GT(Listen(1.0f).Level(), 10.0f * Silence);

    _manager.SetSoundVolume(0.0f);
    RunSeconds(8.0f);
    EXPECT_THAT(_manager.Host().FindAllInChildren<AudioSource>(),
        testing::Each(testing::Property(&AudioSource::IsPlaying, false)));
}

TEST_F(SoundsTest, ASecondManagerRemovesItselfAndNoneIsHarmless)
{
    const Handle<SceneObject> muffler = Spawn(R"({"Muffle": {}})");
    // Taken while the manager lives, since `_sounds` comes from the manager destroyed below.
    const Asset<SoundEffect> click = _sounds.click;
    _manager.Host().Clone(nullptr);
    EXPECT_EQ(Scenes::KeptRoot().FindAllInChildren<AudioManager>().size(), 1u);

    _manager.Host().Destroy();
    // Destroyed after the manager on purpose: lifting the muffling must also work with no manager
    // left.
    muffler->Destroy();
    Sounds::Play(&Sounds::click);
    EXPECT_EQ(click->Play(), nullptr);
}

}
