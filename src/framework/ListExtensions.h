#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <ranges>

namespace Orvo {

/// Shuffles in place, with one draw for every item but the last.
template <std::ranges::random_access_range List>
List& Shuffle(List& list)
{
    const int count = static_cast<int>(std::ranges::size(list));
    for (int index = 0; index < count - 1; ++index) {
        std::ranges::swap(list[index], list[Engine::Random::Range(index, count)]);
    }
    return list;
}

/// For pairs of an item and an order number: shuffles each run of equal numbers within its own places.
template <std::ranges::random_access_range List>
List& ShuffleOrdered(List& list)
{
    for (auto start = list.begin(); start != list.end();) {
        const auto order = start->second;
        const auto end = std::find_if(start, list.end(), [&](const auto& pair) { return pair.second != order; });
        for (; start != end; ++start) {
            std::iter_swap(start, start + Engine::Random::Range(0, static_cast<int>(end - start)));
        }
    }
    return list;
}

}
