#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/models/ModelDataBase.h"

namespace Dustreach {

/// When the idle loot and the hunt started, in Unix seconds, and whether the first idle loot was claimed.
struct ScavengeModelData final : ModelDataBase {
    /// The hunt's start while no hunt is running.
    static constexpr std::int64_t Unset = std::numeric_limits<std::int64_t>::max();

    ScavengeModelData();

    /// Both save the group at once.
    void SetIdleLootStartTime(std::int64_t time);
    void SetHuntLootStartTime(std::int64_t time);
    /// Saves only the first time.
    void ClaimFirstTimeIdleLoot();

    [[nodiscard]] bool ClaimedFirstTimeIdleLoot() const { return _claimedFirstTimeIdleLoot; }
    [[nodiscard]] std::int64_t GetIdleLootStartTime() const { return _idleLootStartTime; }
    [[nodiscard]] std::int64_t GetHuntLootStartTime() const { return _huntLootStartTime; }
    [[nodiscard]] DateTime GetIdleLootStartDateTime() const { return ToDateTime(_idleLootStartTime); }
    /// The start of 1970 while no hunt is running.
    [[nodiscard]] DateTime GetHuntLootStartDateTime() const;

private:
    void DataLoaded(const SavedValues& values) override;

    std::int64_t _idleLootStartTime = Unset;
    std::int64_t _huntLootStartTime = Unset;
    bool _claimedFirstTimeIdleLoot = false;
};

}
