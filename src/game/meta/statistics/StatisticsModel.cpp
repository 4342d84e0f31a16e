/*
 * Loads, resets and saves the daily counters. After a load the stored record is kept or, once its
 * reset time has come, replaced by a fresh one, and a login is counted either way. The model
 * passes the current record's Updated on as DailyStatisticsChanged, so its subscription has to
 * move whenever the record is replaced.
 */
#include "game/meta/statistics/StatisticsModel.h"

#include "game/models/TimeModel.h"

namespace Dustreach {

namespace {

constexpr const char* DailyStatisticsKey = "DailyStatistics";

}

StatisticsModelData::StatisticsModelData()
    : ModelDataBase(DataGroup::StatisticsModel)
{
    AddKey(DailyStatisticsKey);
    Keep("NextDailyStatisticsResetTime", nextDailyStatisticsResetTime);
    Keep("CompletedExpeditionsTotalCount", completedExpeditionsTotalCount);
}

void StatisticsModelData::DataLoaded(const SavedValues& values)
{
    daily = Make<DailyStatistics>();
    const std::string text = GetString(values, DailyStatisticsKey);
    // An empty text means that nothing was saved yet, and the fresh record above stands with its
    // zeros.
    if (!text.empty() && !FromJsonText(text, *daily)) {
        OrvoLogger::LogError("Json {} parsing failed.", text);
    }
}

void StatisticsModelData::PrepareUpdatesToSave()
{
    if (TakeChange(daily->ChangeMark())) {
        AddUpdate(DailyStatisticsKey, *daily);
    }
}

StatisticsModel::StatisticsModel(TimeModel& time)
    : _time(time)
{
}

void StatisticsModel::OnDataLoaded()
{
    _time.DailyResetTimeHasSet.Subscribe(this, &StatisticsModel::HandleDailyReset);
    // The reset second itself counts as stale: with 1000 stored, 1000 resets and 999 does not. The
    // default of 0 resets at once.
    if (Time::UtcNow() >= _data.nextDailyStatisticsResetTime) {
        ResetDailyStatistics();
    } else {
        // Counted before subscribing, so this login marks the record as changed without raising
        // DailyStatisticsChanged.
        CountLogin();
        _data.daily->Updated.Subscribe(this, &StatisticsModel::AnnounceChange);
    }
}

void StatisticsModel::Dispose()
{
    _time.DailyResetTimeHasSet.Unsubscribe(this);
    _data.daily->Updated.Unsubscribe(this);
}

void StatisticsModel::HandleDailyReset()
{
    ResetDailyStatistics();
    AnnounceChange();
}

void StatisticsModel::ResetDailyStatistics()
{
    _data.daily->Updated.Unsubscribe(this);
    _data.daily = Make<DailyStatistics>();
    _data.daily->Updated.Subscribe(this, &StatisticsModel::AnnounceChange);
    _data.nextDailyStatisticsResetTime = ToUnixTimeStamp(_time.DailyResetTime());
    CountLogin();
}

void StatisticsModel::CountLogin()
{
    _data.daily->SetLoginsCount(_data.daily->LoginsCount() + 1);
}

void StatisticsModel::AnnounceChange()
{
    DailyStatisticsChanged.Raise(*_data.daily);
}

}
