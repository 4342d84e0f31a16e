#include "audio/AudioFixture.h"
#include "audio/SoundBanks.h"
#include "engine/animation/Timeline.h"

using namespace Engine;
using namespace VarnekAudio;

namespace {

class SoundEffectTest : public AudioFixture {
protected:
    SoundEffectTest()
    {
        for (int take = 1; take <= 3; ++take) {
            WriteTone(fmt::format("sounds/tone-{}", take), 1000.0f * static_cast<float>(take), 2.0f);
        }
    }

    static char TakeOf(const AudioSource* source) { return source ? source->Clip().Name().back() : '-'; }

    AudioManager& _manager = StartManager();
};

TEST_F(SoundEffectTest, ASequenceHoldsItsLastClipAndStartsOverAfterAPause)
{
    const auto effect =
        EffectFrom(R"({"clips": "tone", "mode": "SequentialAutoReset", "minimumTimeBetweenCalls": 0.1})");
    std::string takes;
    for (const float wait : {0.0f, 0.05f, 0.2f, 0.2f, 0.2f, 1.1f}) {
        RunSeconds(wait);
        takes += TakeOf(effect->Play());
    }
    EXPECT_EQ(takes, "1-2331");
}

TEST_F(SoundEffectTest, NeverRepeatsWhenToldNotToAndClampsAForcedIndex)
{
    const auto effect = EffectFrom(R"({"clips": "tone", "mode": "RandomButNoRepeat"})");
    std::string takes;
    for (int play = 0; play < 30; ++play) {
        takes += TakeOf(effect->Play());
    }
    EXPECT_EQ(std::ranges::adjacent_find(takes), takes.end()) << takes;
    EXPECT_EQ(TakeOf(effect->Play(1.0f, true, -4)), '1');
    EXPECT_EQ(TakeOf(effect->Play(1.0f, true, 9)), '3');
    EXPECT_EQ(EffectFrom("{}")->Play(), nullptr);
}

TEST_F(SoundEffectTest, KeepsToItsPolyphony)
{
    const struct {
        std::string limit;
        int polyphony;
        std::size_t playing;
        float oldestAge;
    } cases[] = {
        {"None", 2, 4, 0.4f}, {"DontPlay", 0, 4, 0.4f}, {"DontPlay", 2, 2, 0.4f}, {"RestartOldest", 2, 2, 0.2f}};
    std::vector<Asset<SoundEffect>> effects;
    for (const auto& [limit, polyphony, playing, oldestAge] : cases) {
        const auto effect = effects.emplace_back(EffectFrom(
            fmt::format(R"({{"clips": "tone", "reachedPolyphonyLimit": "{}", "polyphony": {}}})", limit, polyphony)));
        for (int play = 0; play < 4; ++play) {
            effect->Play3D({});
            RunSeconds(0.1f);
        }
        EXPECT_EQ(_manager.GetAllAudioSourcesForEffect(*effect).size(), playing) << limit;
        EXPECT_NEAR(_manager.GetOldestSource(*effect)->PlaybackPosition(), oldestAge, 0.04f) << limit;
        RunSeconds(2.0f);
    }
    EXPECT_EQ(_manager.Host().FindAllInChildren<AudioSource>().size(), 2u + 4u) << "idle sources are used again";
}

TEST_F(SoundEffectTest, FadesInAndOutOnRealTimeWithinTheClip)
{
    Time::SetScale(0.0f);
    const auto effect = EffectFrom(R"({"clips": "tone", "pitch": 2, "enableFadeIn": true, "fadeInDuration": 5})");
    const AudioSource& source = *effect->Play();
    RunSeconds(0.475f);
    EXPECT_NEAR(source.Volume(), 0.5f, 0.06f);

    const auto loop = EffectFrom(R"({"clips": "tone", "loop": true})");
    const AudioSource& looping = *loop->Play();
    RunSeconds(1.5f);
    loop->FadeOutAndStop(10.0f);
    RunSeconds(0.25f);
    EXPECT_NEAR(looping.Volume(), 0.5f, 0.08f);
    RunSeconds(0.35f);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(SoundEffectTest, AnOldFadeDoesNotSilenceTheNextSoundOnItsSource)
{
    const auto effect = EffectFrom(R"({"clips": "tone", "reachedPolyphonyLimit": "RestartOldest"})");
    const AudioSource* first = effect->Play();
    effect->FadeOutAndStop(0.5f);
    RunSeconds(0.25f);

    EXPECT_EQ(effect->Play(), first);
    RunSeconds(0.5f);
    EXPECT_GT(Listen(0.1f).Level(), 0.1f);
}

TEST_F(SoundEffectTest, ALoopOnATimelineSoundsFromItsKeyUntilTheTimelineStops)
{
    _manager.GetSounds().CinematicStart();
    auto& timeline = Spawn(R"({"Timeline": {"tracks": [
        {"type": "Sound", "keys": {"1": "cinematic-hand-car", "9": "cinematic-thud"}}]}})")
                         .Get<Timeline>();
    timeline.Play();
    EXPECT_LT(Listen(0.9f).Level(), Silence);
    EXPECT_GT(Listen(4.0f).Level(), 0.02f);

    timeline.Stop();
    RunSeconds(1.0f);
    EXPECT_LT(Listen(0.5f).Level(), Silence);
}

TEST_F(SoundEffectTest, EveryEffectOfTheGameIsHeard)
{
    AudioMixer::Instance().Set("CinematicsVol", 0.0f);
    for (const std::string& name : SoundBanks::Instance().Names()) {
        const auto effect = Asset<SoundEffect>::Load(name);
        effect->Play();
        const auto isHeard = [] { return Recording::Take().Peak() > 0.005f; };
        EXPECT_TRUE(RunUntil(isHeard, 4.0f)) << name;
        effect->FadeOutAndStop(0.01f);
        std::ignore = Listen(0.1f);
    }
}

}
