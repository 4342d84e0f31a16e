#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// What the player has done since the last daily reset.
class IDailyStatistics : public Object {
public:
    [[nodiscard]] int LoginsCount() const { return _loginsCount; }
    [[nodiscard]] int KillsCount() const { return _killsCount; }
    [[nodiscard]] int DestroyedObjectsCount() const { return _destroyedObjectsCount; }
    [[nodiscard]] std::int64_t CollectedIdleLootMinutes() const { return _collectedIdleLootMinutes; }
    [[nodiscard]] int CollectedHuntLootTimes() const { return _collectedHuntLootTimes; }
    [[nodiscard]] int CompletedExpeditionsCount() const { return _completedExpeditionsCount; }

protected:
    int _loginsCount = 0;
    int _killsCount = 0;
    int _destroyedObjectsCount = 0;
    std::int64_t _collectedIdleLootMinutes = 0;
    int _collectedHuntLootTimes = 0;
    int _completedExpeditionsCount = 0;
};

/// The same, for whoever counts.
class DailyStatistics final : public IDailyStatistics {
public:
    /// After any counter was set, also to the value that it had.
    Event<> Updated;

    void Describe(Fields& fields);
    [[nodiscard]] bool& ChangeMark() { return _isDirty; }

    void SetLoginsCount(int count) { Set(_loginsCount, count); }
    void SetKillsCount(int count) { Set(_killsCount, count); }
    void SetDestroyedObjectsCount(int count) { Set(_destroyedObjectsCount, count); }
    void SetCollectedIdleLootMinutes(std::int64_t minutes) { Set(_collectedIdleLootMinutes, minutes); }
    void SetCollectedHuntLootTimes(int count) { Set(_collectedHuntLootTimes, count); }
    void SetCompletedExpeditionsCount(int count) { Set(_completedExpeditionsCount, count); }

private:
    template <class T>
    void Set(T& counter, T value)
    {
        counter = value;
        _isDirty = true;
        Updated.Raise();
    }

    bool _isDirty = true;
};

/// The statistics as other models see them.
class IStatisticsStorage {
public:
    virtual ~IStatisticsStorage() = default;

    /// A daily reset replaces the record, so ask for it each time.
    [[nodiscard]] virtual DailyStatistics& GetDailyStatistics() const = 0;
    /// Different expeditions, over all time. Prices and rewards grow with it.
    [[nodiscard]] virtual int CompletedExpeditionsTotalCount() const = 0;
};

}
