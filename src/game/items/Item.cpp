/*
 * Updates an item's counters and marks it dirty for the next save, with sums formed in 64 bits and
 * clamped to `int`, so that a full stack stays full instead of wrapping round.
 */
#include "game/items/Item.h"

namespace Dustreach {

namespace {

int Saturated(std::int64_t amount)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}

Item::Item(const ItemSettings& settings, ItemCounters counters)
    : _settings(settings)
    , _counters(counters)
{
}

void Item::SetSeen()
{
    if (_counters.isNew) {
        _counters.isNew = false;
        _isDirty = true;
    }
}

void Item::Add(int amount)
{
    _counters.amount = Saturated(std::int64_t{_counters.amount} + amount);
    // Losses don't count: adding 5 and then -3 raises the stack by 2 but this total by 5.
    _counters.totalReceived += std::max(amount, 0);
    // Only the first time above 0 makes the item new; later refills leave the mark alone.
    if (_counters.amount > 0 && !_counters.wasEverCollected) {
        _counters.wasEverCollected = true;
        _counters.isNew = true;
    }
    _isDirty = true;
}

void Item::Remove(int amount)
{
    _counters.amount = std::max(0, Saturated(std::int64_t{_counters.amount} - amount));
    _isDirty = true;
}

void Item::SetTotalReceivedAmount(std::int64_t total)
{
    _counters.totalReceived = total;
    _isDirty = true;
}

}
