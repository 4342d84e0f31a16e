/*
 * Turns integer cells and a seed into repeatable numbers: one bit-mixing hash feeds the cell
 * values, the random streams and the two-layer noise. Nothing is stored between calls, so results
 * do not depend on the order in which places are asked for.
 */
#include "engine/landscape/Noise.h"

namespace Engine {

namespace {

uint32_t Hash(glm::ivec2 cell, int seed)
{
    uint32_t bits = static_cast<uint32_t>(cell.x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(cell.y) * 0xC2B2AE35u
        ^ static_cast<uint32_t>(seed) * 0x27D4EB2Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

float Hills(Vec2 place, int seed)
{
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 share = glm::smoothstep(Vec2(0.0f), Vec2(1.0f), place - Vec2(cell));
    const auto row = [&](int y) {
        return Lerp(CellValue(cell + glm::ivec2(0, y), seed), CellValue(cell + glm::ivec2(1, y), seed), share.x);
    };
    return Lerp(row(0), row(1), share.y);
}

}

float CellValue(glm::ivec2 cell, int seed)
{
    // Dropping 8 bits leaves 24, which a float holds exactly: the largest result is 16777215 /
    // 16777216, and rounding can't lift it to 1.
    return static_cast<float>(Hash(cell, seed) >> 8) / static_cast<float>(1 << 24);
}

RandomStream RandomAt(Vec2 place, int seed)
{
    constexpr float StepsPerMetre = 16.0f;
    return RandomStream(Hash(glm::floor(place * StepsPerMetre), seed));
}

float Noise(Vec2 place, float size, int seed)
{
    // Each layer is turned, or the hills would line up with the axes.
    const auto turned = [](Vec2 point) {
        return Vec2(point.x * 0.8f - point.y * 0.6f, point.x * 0.6f + point.y * 0.8f);
    };
    const Vec2 coarse = turned(place / size);
    // The weights add up to 1, which keeps the sum within the range of a single layer.
    return Hills(coarse, seed) * 0.7f + Hills(turned(coarse) * 2.7f, seed + 1) * 0.3f;
}

float SignedNoise(Vec2 place, float size, int seed)
{
    return Noise(place, size, seed) * 2.0f - 1.0f;
}

}
