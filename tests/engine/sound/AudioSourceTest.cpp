/*
 * Checks audio sources by ear: tones of known pitch are played, the output is recorded, and its
 * level, sides, frequencies and jumps are measured. One test has no device and reads the source's
 * own position instead.
 */
#include "engine/sound/AudioSource.h"

#include "engine/sound/SoundDevice.h"
#include "support/SoundTest.h"

using namespace Engine;

namespace {

class AudioSourceTest : public SoundTest {
protected:
    AudioSourceTest()
    {
        WriteTone("low", 400.0f, 1.0f);
        WriteTone("high", 6000.0f, 1.0f);
    }

    static AudioSource& Start(std::string_view fields)
    {
        // The fields follow a comma, so at least one must be given.
        return Spawn(fmt::format(R"({{"AudioSource": {{"playOnEnable": true, {}}}}})", fields)).Get<AudioSource>();
    }
};

TEST_F(AudioSourceTest, FollowsTheFrameClockWithNoDeviceAndWhilePaused)
{
    RestartEngine();
    Time::SetScale(0.0f);
    AudioSource& source = Start(R"("clip": "low", "pitch": 2)");
    source.PlayDelayed(0.5f);

    RunSeconds(0.75f);
    // After the delay of 0.5 s, 0.25 s at pitch 2 gives 0.5 s of the clip. The clip of 1 s
    // therefore ends at 0.5 + 0.5 = 1 s: it still plays at 0.95 s and has ended at 1.05 s.
    EXPECT_NEAR(source.PlaybackPosition(), 0.5f, 0.07f);
    RunSeconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsHeardAtItsPitchFromItsDelayUntilItsObjectGoes)
{
    AudioSource& source = Start(R"("clip": "low", "pitch": 1.5, "loop": true)");
    source.PlayDelayed(0.3f);
    EXPECT_LT(Listen(0.25f).Level(), Silence);

    RunSeconds(2.0f);
    // 400 Hz at pitch 1.5 is 600 Hz. One pass lasts only about 0.67 s, so sound at this point also
    // proves the loop.
    EXPECT_GT(Listen(0.2f).At(600.0f), 0.1f);

    source.Host().Destroy();
    RunFrames(3);
    EXPECT_LT(Listen(0.1f).Level(), Silence);
}

TEST_F(AudioSourceTest, ComesFromItsSideAndFadesWithDistance)
{
    SceneObject& ears = Spawn(R"({"position": [100, 0, 0], "AudioListener": {}})");
    AudioSource& source = Start(R"("clip": "low", "loop": true, "spatial": {"blend": 1, "maxDistance": 21})");
    const auto listenFrom = [&](float x) {
        source.Host().SetPosition({100.0f + x, 0.0f, 0.0f});
        RunFrames(3);
        return Listen(0.1f);
    };

    const Recording right = listenFrom(11.0f);
    EXPECT_GT(right.Right(), 2.0f * right.Left());
    // A straight fall from distance 1 to 21 leaves (21 - 11) / 20 = 0.5 at 11.
    EXPECT_NEAR(right.Level() / listenFrom(-1.0f).Level(), 0.5f, 0.05f);
    EXPECT_LT(listenFrom(22.0f).Level(), Silence);

    ears.SetRotation(FromEuler({0.0f, 180.0f, 0.0f}));
    const Recording turned = listenFrom(11.0f);
    EXPECT_GT(turned.Left(), 2.0f * turned.Right());
}

TEST_F(AudioSourceTest, ACrowdNeitherClipsNorDrownsOutAMoreImportantSound)
{
    // Twice as many sources as there are voices, so the important sound has to win a voice from
    // the crowd.
    for (std::size_t count = 0; count < 2 * SoundDevice::VoiceCount; ++count) {
        Start(R"("clip": "low")");
    }
    RunFrames(5);
    Start(R"("clip": "high", "priority": 0)");

    const Recording crowd = Listen(0.3f);
    EXPECT_LE(crowd.Peak(), 1.0f);
    // The crowd plays at 400 Hz, so this frequency can only be the important sound.
    EXPECT_GT(crowd.At(6000.0f), 0.01f);
}

TEST_F(AudioSourceTest, AStreamedTrackLoopsWithoutAGapOrAClick)
{
    AudioSource& source = Start(R"("clip": "music/campfire", "loop": true)");
    ASSERT_TRUE(source.Clip()->IsStreamed());
    RunSeconds(source.Clip()->Length() - 4.0f);
    const Recording before = Listen(3.9f);

    // The recording before ended 0.1 s short of the clip's end, so this one has the seam in its
    // middle. A click would show as a jump between samples far steeper than the music's own.
    const Recording seam = Listen(0.2f);
    EXPECT_LT(seam.SteepestStep(), 2.0f * before.SteepestStep());
    EXPECT_GT(Listen(4.0f).Level(), 0.5f * before.Level());
}

}
