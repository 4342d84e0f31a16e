/*
 * Supplies repeatable random numbers from one seed per run. The seed starts three independent
 * streams, for the game, for cosmetics and for identifiers, so drawing from one never shifts
 * another. Every draw goes through `NextBits`, so the number and order of calls decide what
 * follows.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

#include <bit>
#include <random>

namespace Engine {

namespace {

std::uint64_t RunSeed()
{
    if (const std::optional<std::uint64_t>& seed = Application::Current().Options().seed) {
        return *seed;
    }
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

struct Streams {
    // Must stay the first member, because the streams below are initialised from it in order.
    std::uint64_t seed = RunSeed();
    RandomStream game{seed};
    RandomStream cosmetic{~seed};
    // A restart on the same seed must not hand out the identifiers that the save already holds.
    RandomStream identifiers{seed ^ std::bit_cast<std::uint64_t>(Application::Current().Options().utc.value_or(1.0))};
};

}

// Two draws replace the raw seed, so that neighbouring seeds do not start from neighbouring
// states. They are separate statements to fix which one becomes the high half.
RandomStream::RandomStream(std::uint64_t seed)
    : _state(seed)
{
    const std::uint64_t high = NextBits();
    _state = high << 32 | NextBits();
}

// SplitMix64.
std::uint32_t RandomStream::NextBits()
{
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// Keeps 24 bits, as many as a float holds exactly; with more, the largest value could round up to
// 1.
float RandomStream::Value()
{
    constexpr int MantissaBits = 24;
    return static_cast<float>(NextBits() >> (32 - MantissaBits)) / (1 << MantissaBits);
}

int RandomStream::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    // Scales instead of taking a remainder: for 0..10 the bits 0x80000000 give 5. The span is 64
    // bits wide, as it can exceed an int.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
}

float RandomStream::Range(float min, float max)
{
    return min + (max - min) * Value();
}

// The square root spreads points evenly over the area: a quarter of them fall within radius 0.5,
// where a quarter of the area lies.
Vec2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

// Slices of equal height on a sphere have equal area, so an even height and an even angle cover it
// evenly.
Vec3 RandomStream::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream()
{
    return PerRun<Streams>::Get().game;
}

RandomStream& Random::Cosmetic()
{
    return PerRun<Streams>::Get().cosmetic;
}

std::string Random::Uuid()
{
    RandomStream& stream = PerRun<Streams>::Get().identifiers;
    // Braces evaluate from left to right, so the same seed gives the same identifier.
    const std::uint32_t words[] = {stream.NextBits(), stream.NextBits(), stream.NextBits(), stream.NextBits()};
    // The literal 4 is the version. `0x8000` over 14 random bits sets the variant, so the fourth
    // group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
        0x8000 | words[2] >> 18, words[2] & 0xFFFF, words[3]);
}

}
