/*
 * Formats play times for the conflict window and picks which of two disagreeing saves to
 * recommend, working on its own copy of the figures it is constructed with.
 */
#include "game/bridges/cloud/CloudConflictData.h"

namespace Dustreach {

namespace {

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 3600;

}

CloudConflictData::CloudConflictData(const ConflictData& data)
    : _localSavePlayTime(data.LocalSavePlayTime)
    , _cloudSavePlayTime(data.CloudSavePlayTime)
    , _localLocationId(data.LocalLocationId)
    , _cloudLocationId(data.CloudLocationId)
{
}

std::string CloudConflictData::GetTimeString(double seconds)
{
    if (seconds == 0) {
        return "0h 0m";
    }
    // The fraction is cut off, so 0.5 seconds gets past the check for zero and reads "0m 0sec".
    const auto whole = static_cast<std::int64_t>(seconds);
    if (whole < SecondsPerMinute) {
        return fmt::format("{}m {}sec", 0, whole);
    }
    // For 3725 seconds: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and the last 5 seconds are
    // dropped, giving "1h 2min".
    return fmt::format("{}h {}min", whole / SecondsPerHour, whole % SecondsPerHour / SecondsPerMinute);
}

bool CloudConflictData::IsLocalRecommended() const
{
    if (_localLocationId != _cloudLocationId) {
        return _localLocationId > _cloudLocationId;
    }
    return _localSavePlayTime > _cloudSavePlayTime;
}

}
