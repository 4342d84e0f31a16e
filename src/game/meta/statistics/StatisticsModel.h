#pragma once

#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class TimeModel;

class StatisticsModelData final : public ModelDataBase {
public:
    StatisticsModelData();

    Ref<DailyStatistics> daily = Make<DailyStatistics>();
    /// The Unix second from which the daily record is stale.
    std::int64_t nextDailyStatisticsResetTime = 0;
    int completedExpeditionsTotalCount = 0;

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;
};

/// Owns the player's counters, and starts the daily ones afresh at each daily reset.
class StatisticsModel final : public ModelBase, public IStatisticsStorage {
public:
    explicit StatisticsModel(TimeModel& time);

    /// With the current record, whenever one of its counters is set and after a reset.
    Event<const IDailyStatistics&> DailyStatisticsChanged;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

    [[nodiscard]] DailyStatistics& GetDailyStatistics() const override { return *_data.daily; }
    [[nodiscard]] int CompletedExpeditionsTotalCount() const override { return _data.completedExpeditionsTotalCount; }
    void SetCompletedExpeditionsTotalCount(int count) { _data.completedExpeditionsTotalCount = count; }

private:
    void OnDataLoaded() override;
    void HandleDailyReset();
    void ResetDailyStatistics();
    void CountLogin();
    void AnnounceChange();

    TimeModel& _time;
    StatisticsModelData _data;
};

}
