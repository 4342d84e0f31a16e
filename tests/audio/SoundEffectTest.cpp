/*
 * Checks how a sound effect picks its clip, limits its voices, fades and loops, then measures the
 * game's own sound and music files. The fixture writes three tones whose names end in 1, 2 and 3,
 * so the source that a play returns tells which take was picked. Expected ages and volumes follow
 * from the waits between calls.
 */
#include "audio/AudioFixture.h"
#include "audio/SoundBanks.h"
#include "engine/animation/Timeline.h"

using namespace Engine;
using namespace VarnekAudio;

namespace {

/// The loudest sample, and the sharpest step between neighbours near either end and across the seam, per channel.
struct Ends {
    float peak = 0.0f;
    float steepestNearEnds = 0.0f;
    float seam = 0.0f;
};

Ends MeasureEnds(const std::filesystem::path& file)
{
    AudioDecoder decoder(file);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.FrameCount() * decoder.Channels()));
    // Cut to what was really read, so that unread zeros don't pass for the end of the sound.
    samples.resize(decoder.Read(samples));
    const auto channels = static_cast<std::size_t>(decoder.Channels());
    const std::size_t frames = samples.size() / channels;
    // A twentieth of a second, 2400 frames at 48000 Hz, but no more than half the file, so the two
    // stretches don't overlap.
    const std::size_t nearEnds = std::min<std::size_t>(frames / 2, decoder.SampleRate() / 20);
    const auto at = [&](std::size_t frame, std::size_t channel) {
        return samples[frame * channels + channel] / 32768.0f;
    };

    Ends ends;
    for (const std::int16_t sample : samples) {
        ends.peak = std::max(ends.peak, std::abs(sample / 32768.0f));
    }
    // With fewer than two frames there are no neighbours to compare, and with none `frames - 1`
    // would wrap around.
    for (std::size_t channel = 0; channel < channels && frames > 1; ++channel) {
        for (std::size_t frame = 1; frame < nearEnds; ++frame) {
            // Walks inwards from both ends at once: frame 1 compares the first two frames and also
            // the last two.
            ends.steepestNearEnds =
                std::max({ends.steepestNearEnds, std::abs(at(frame, channel) - at(frame - 1, channel)),
                    std::abs(at(frames - frame, channel) - at(frames - frame - 1, channel))});
        }
        ends.seam = std::max(ends.seam, std::abs(at(0, channel) - at(frames - 1, channel)));
    }
    return ends;
}

class SoundEffectTest : public AudioFixture {
protected:
    SoundEffectTest()
    {
        for (int take = 1; take <= 3; ++take) {
            WriteTone(fmt::format("sounds/tone-{}", take), 1000.0f * static_cast<float>(take), 2.0f);
        }
    }

    // The last character of the clip's name, or '-' when the play was refused.
    static char TakeOf(const AudioSource* source) { return source ? source->Clip().Name().back() : '-'; }

    AudioManager& _manager = StartManager();
};

TEST_F(SoundEffectTest, ASequenceHoldsItsLastClipAndStartsOverAfterAPause)
{
    const auto effect =
        EffectFrom(R"({"clips": "tone", "mode": "SequentialAutoReset", "minimumTimeBetweenCalls": 0.1})");
    std::string takes;
    // The first play gives 1. The second comes after 0.05 s, under the 0.1 s minimum, and is
    // refused. Waits of 0.2 s give 2, 3 and 3 again, and the pause of 1.1 s starts over at 1.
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
    // No two neighbours may be equal. A plain random choice among three takes would pass by luck
    // with odds of (2/3)^29, about 1 in 128,000.
    EXPECT_EQ(std::ranges::adjacent_find(takes), takes.end()) << takes;
    // Forced indices count from 0: -4 is clamped to 0, take 1, and 9 to 2, take 3.
    EXPECT_EQ(TakeOf(effect->Play(1.0f, true, -4)), '1');
    EXPECT_EQ(TakeOf(effect->Play(1.0f, true, 9)), '3');
    EXPECT_EQ(EffectFrom("{}")->Play(), nullptr);
}

TEST_F(SoundEffectTest, KeepsToItsPolyphony)
{
    // Four plays, 0.1 s apart, leave the first one 0.4 s old. "None" ignores the polyphony, and a
    // polyphony of 0 sets no limit. "DontPlay" with 2 keeps the first two plays, so the oldest is
    // still 0.4 s old. "RestartOldest" gives their places to the third and fourth, so the oldest
    // is 0.2 s old.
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
        // Outlasts the 2 s tones, so the next case starts with idle sources.
        RunSeconds(2.0f);
    }
    // Two are the music sources A and B. Four is the most that a case plays at once, so the later
    // cases added none.
    EXPECT_EQ(_manager.Host().FindAllInChildren<AudioSource>().size(), 2u + 4u) << "idle sources are used again";
}

TEST_F(SoundEffectTest, FadesInAndOutOnRealTimeWithinTheClip)
{
    // Game time stands still from here on, so a fade that followed it would never move.
    Time::SetScale(0.0f);
    const auto effect = EffectFrom(R"({"clips": "tone", "pitch": 2, "enableFadeIn": true, "fadeInDuration": 5})");
    const AudioSource& source = *effect->Play();
    // At pitch 2 the 2 s tone lasts 1 s, which also cuts the 5 s fade-in to 1 s: after 0.475 s it
    // is about halfway.
    RunSeconds(0.475f);
    EXPECT_NEAR(source.Volume(), 0.5f, 0.06f);

    const auto loop = EffectFrom(R"({"clips": "tone", "loop": true})");
    const AudioSource& looping = *loop->Play();
    RunSeconds(1.5f);
    // The loop is 1.5 s into its 2 s clip, so the 10 s fade is cut to the 0.5 s left: half the
    // volume after 0.25 s, and stopped by 0.6 s.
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

    // The same source must come back, or the check below would say nothing about the old fade.
    // That fade had 0.25 s to go, and the next wait runs past its end.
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
    // Ends at 0.9 s, before the key at 1 s. The next stretch ends at 4.9 s, before the key at 9 s,
    // so only the loop can be heard in it.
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
        // The peak, not the level, so that a short hit counts too.
        const auto isHeard = [] { return Recording::Take().Peak() > 0.005f; };
        EXPECT_TRUE(RunUntil(isHeard, 4.0f)) << name;
        effect->FadeOutAndStop(0.01f);
        // Lets the fade run out, so that its tail isn't taken for the next effect.
        std::ignore = Listen(0.1f);
    }
}

TEST_F(SoundEffectTest, NoBakedFileIsSilentAndNoLoopClicksAtItsSeam)
{
    const auto loudEnough = [](const std::string& file) {
        const Ends ends = MeasureEnds(*Content::Find(file));
        EXPECT_GT(ends.peak, 0.1f) << file;
    };
    for (const std::string& file : Content::List("sounds", ".wav")) {
        loudEnough(file);
    }
    for (const std::string& file : Content::List("music", ".ogg")) {
        loudEnough(file);
    }

    // A set, so that a file shared by several effects is measured once.
    std::set<std::filesystem::path> loops;
    for (const std::string& name : SoundBanks::Instance().Names()) {
        const auto effect = Asset<SoundEffect>::Load(name);
        // Playing a loop is how the test learns which clip it uses. Other effects aren't played,
        // and a refused play adds nothing.
        if (const AudioSource* source = effect->IsLoop() ? effect->Play() : nullptr) {
            loops.insert(source->Clip()->File());
            effect->FadeOutAndStop(0.01f);
        }
    }
    for (const char* track : {"music/trail", "music/mine", "music/campfire"}) {
        loops.insert(Asset<AudioClip>::Load(track)->File());
    }
    for (const std::filesystem::path& loop : loops) {
        const Ends ends = MeasureEnds(loop);
        // The seam is judged by the wave's own steps: a steepest step of 0.02 allows a seam of
        // 0.032. The constant leaves some room to files that are nearly flat at their ends.
        EXPECT_LE(ends.seam, 1.5f * ends.steepestNearEnds + 0.002f) << loop;
    }
}

}
