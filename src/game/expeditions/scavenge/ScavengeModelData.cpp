/*
 * Registers the three scavenging values with the save group and writes the group whenever one is
 * changed through a setter. Loading fills in a missing idle start, so the idle loot has a real
 * start time from then on, while the hunt may stay Unset.
 */
#include "game/expeditions/scavenge/ScavengeModelData.h"

#include "game/models/TimeModel.h"

namespace Dustreach {

ScavengeModelData::ScavengeModelData()
    : ModelDataBase(DataGroup::ScavengeModel)
{
    Keep("IdleLootStartTime", _idleLootStartTime);
    Keep("HuntLootStartTime", _huntLootStartTime);
    Keep("ClaimedFirstTimeIdleLoot", _claimedFirstTimeIdleLoot);
}

void ScavengeModelData::SetIdleLootStartTime(std::int64_t time)
{
    _idleLootStartTime = time;
    Save();
}

void ScavengeModelData::SetHuntLootStartTime(std::int64_t time)
{
    _huntLootStartTime = time;
    Save();
}

void ScavengeModelData::ClaimFirstTimeIdleLoot()
{
    if (!_claimedFirstTimeIdleLoot) {
        _claimedFirstTimeIdleLoot = true;
        Save();
    }
}

DateTime ScavengeModelData::GetHuntLootStartDateTime() const
{
    // Unset is the largest 64-bit number, far beyond any real date, so it must not reach
    // ToDateTime.
    return _huntLootStartTime == Unset ? DateTime() : ToDateTime(_huntLootStartTime);
}

void ScavengeModelData::DataLoaded(const SavedValues&)
{
    // A save that has never scavenged starts its idle loot now.
    if (_idleLootStartTime == Unset) {
        _idleLootStartTime = ToUnixTimeStamp(TimeModel::CurrentTimeUtc());
    }
}

}
