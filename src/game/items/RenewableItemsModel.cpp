/*
 * Refills renewable currencies from a stored start second instead of a running countdown. Each
 * tick divides the time since that start by the regeneration time, adds the whole periods to the
 * inventory and moves the start on by as much. Changes in the inventory come back through
 * `HandleItemChanged`, which sets the start when an item falls below its maximum and clears it
 * when the item is full.
 */
#include "game/items/RenewableItemsModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/GeneralRemoteSettings.h"

namespace Dustreach {

namespace {

bool HasRemoteSettings(ItemId id)
{
    if (id != ItemId::Energy) {
        OrvoLogger::LogError("{} has no remote renewable settings", id);
    }
    return id == ItemId::Energy;
}

}

RenewableItemsModelData::RenewableItemsModelData(const SettingsModel& settings)
    : ModelDataBase(DataGroup::RegenerateItemsModel)
{
    for (const CurrencySettings& currency : settings.Local().Items().Currencies()) {
        if (currency.isRenewable) {
            // Indexing creates the entry with a start of 0, and having an entry is what makes an
            // item renewable for the rest of the model. The key contains the id's number, so a
            // renumbered id would look for its start under another key.
            Keep(fmt::format("RegenItemStartTs_{}", static_cast<int>(currency.id)), regenStarts[currency.id]);
        }
    }
}

RenewableItemsModel::RenewableItemsModel(InventoryModel& inventory, SettingsModel& settings, TimeModel& time)
    : _inventory(inventory)
    , _settings(settings)
    , _time(time)
    , _data(settings)
{
}

void RenewableItemsModel::OnDataLoaded()
{
    _inventory.ItemChanged.Subscribe(this, &RenewableItemsModel::HandleItemChanged);
    _time.SecondsTick.Subscribe(this, &RenewableItemsModel::RegenerateAll);
}

void RenewableItemsModel::Dispose()
{
    _inventory.ItemChanged.Unsubscribe(this);
    _time.SecondsTick.Unsubscribe(this);
}

int RenewableItemsModel::GetMaxAmount(ItemId id) const
{
    return HasRemoteSettings(id) ? _settings.Remote().General().MaxEnergy() : 0;
}

bool RenewableItemsModel::IsMaxed(const IItem& item) const
{
    // An id without remote settings has a maximum of 0, so it counts as maxed from an amount of 0
    // upwards.
    return item.Amount() >= GetMaxAmount(item.Id());
}

std::int64_t RenewableItemsModel::GetRegenDuration(ItemId id) const
{
    const std::int64_t duration = HasRemoteSettings(id) ? _settings.Remote().General().EnergyRegenDuration() : 1;
    // Callers divide by the result, so a 0 must not get through.
    if (duration < 1) {
        OrvoLogger::LogError("{} can't regenerate every {} seconds; it does so every second.", id, duration);
        return 1;
    }
    return duration;
}

std::int64_t RenewableItemsModel::MissingAmount(ItemId id) const
{
    // One operand is widened first, so that the subtraction is done in 64 bits. An amount above
    // the maximum counts as nothing missing.
    return _data.regenStarts.contains(id)
        ? std::max<std::int64_t>(std::int64_t{GetMaxAmount(id)} - _inventory.AmountOf(id), 0)
        : 0;
}

std::int64_t RenewableItemsModel::GetTimeToNextIncrease(ItemId id) const
{
    if (MissingAmount(id) == 0) {
        return 0;
    }
    const std::int64_t duration = GetRegenDuration(id);
    // With a duration of 300 and 700 seconds since the start, 700 % 300 = 100 have run and 200 are
    // left.
    return duration - SecondsSince(_data.regenStarts.at(id)) % duration;
}

std::int64_t RenewableItemsModel::GetTimeToFull(ItemId id) const
{
    const std::int64_t missing = MissingAmount(id);
    // Only the first missing unit profits from the running period. With 3 missing, 200 seconds
    // left and a duration of 300, the wait is 200 + 300 * 2 = 800.
    return missing == 0 ? 0 : GetTimeToNextIncrease(id) + GetRegenDuration(id) * (missing - 1);
}

void RenewableItemsModel::RegenerateAll()
{
    // `HandleItemChanged` may change a start during this loop, but it neither adds nor erases
    // entries, so the iteration stays valid.
    for (auto& [id, start] : _data.regenStarts) {
        if (MissingAmount(id) > 0) {
            Regenerate(id, start);
        }
    }
}

void RenewableItemsModel::Regenerate(ItemId id, std::int64_t& start)
{
    // A start of 0 (a new game granted less than the maximum, a maximum raised remotely, or a start that could not be
    // read) counts the whole time since 1970 as elapsed, so the item is full at once.
    const std::int64_t duration = GetRegenDuration(id);
    // With a start of 1000, a duration of 300 and the time at 1700, 2 periods have passed; the
    // start becomes 1600 and 100 seconds carry over.
    const std::int64_t periods = SecondsSince(start) / duration;
    if (periods > 0) {
        start = std::max<std::int64_t>(start, 0);
        // What has run of the next period is kept.
        start += periods * duration;
        // The start has to move before this: if the change makes the item full,
        // `HandleItemChanged` sets the start to 0, and moving it afterwards would spoil that mark.
        // The smaller of the two numbers keeps a long absence from overfilling the item.
        _inventory.Add(id, static_cast<int>(std::min(periods, MissingAmount(id))),
            ResourceMovementSource::RenewableItemRegeneration);
    }
}

std::int64_t RenewableItemsModel::SecondsSince(std::int64_t start)
{
    // A start before 1970 is read as 1970, and one after now, from a clock set back, has only just begun.
    return std::max<std::int64_t>(Time::UtcNow() - std::max<std::int64_t>(start, 0), 0);
}

void RenewableItemsModel::HandleItemChanged(ItemId id, int, const std::string&)
{
    const auto found = _data.regenStarts.find(id);
    if (found == _data.regenStarts.end()) {
        return;
    }
    std::int64_t& start = found->second;
    // A start that is already running is left alone, so spending more while below the maximum
    // doesn't make the wait begin again.
    if (MissingAmount(id) == 0) {
        start = 0;
    } else if (start == 0) {
        start = Time::UtcNow();
    }
}

}
