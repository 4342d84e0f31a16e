#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A small generator that gives the same numbers for the same seed on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed);

    std::uint32_t NextBits();
    /// From 0 up to, but not including, 1.
    float Value();
    /// The upper bound is exclusive; an empty range gives `min`.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The game's own random numbers, seeded once a run.
class Random {
public:
    [[nodiscard]] static RandomStream& Stream();
    /// For particles and sound, so that what is seen and heard never changes what happens.
    [[nodiscard]] static RandomStream& Cosmetic();

    [[nodiscard]] static float Value() { return Stream().Value(); }
    [[nodiscard]] static int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }
    [[nodiscard]] static float Range(float min, float max) { return Stream().Range(min, max); }
    [[nodiscard]] static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    [[nodiscard]] static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    [[nodiscard]] static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    /// A version 4 UUID in its usual lower-case form.
    [[nodiscard]] static std::string Uuid();

    /// The first `count` of the items, all of them when there are fewer, in an order drawn afresh.
    template <class T>
    [[nodiscard]] static std::vector<T> TakeInRandomOrder(const std::vector<T>& items, int count)
    {
        std::vector<std::pair<float, T>> keyed;
        for (const T& item : items) {
            keyed.emplace_back(Value(), item);
        }
        std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
        keyed.resize(std::min(keyed.size(), static_cast<std::size_t>(std::max(count, 0))));
        std::vector<T> taken;
        for (auto& [key, item] : keyed) {
            taken.push_back(std::move(item));
        }
        return taken;
    }
};

}
