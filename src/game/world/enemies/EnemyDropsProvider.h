#pragma once

#include "game/world/drops/ItemDropConfig.h"

namespace Dustreach {
class IStatisticsStorage;
class SettingsModel;
}

namespace Dustreach::Gameplay {

class IExpeditionRuns;

/// What one killed enemy drops. A run brings its own.
class IEnemyDropsProvider {
public:
    virtual ~IEnemyDropsProvider() = default;

    [[nodiscard]] virtual ItemDropConfig GetDrops() const = 0;
};

/// Minutes' worth of coin income, which grows with the expeditions ever completed.
class DefaultEnemyDropsProvider final : public IEnemyDropsProvider {
public:
    DefaultEnemyDropsProvider(const SettingsModel& settings, const IStatisticsStorage& statistics)
        : _settingsModel(settings)
        , _statisticsStorage(statistics)
    {
    }

    [[nodiscard]] ItemDropConfig GetDrops() const override;

private:
    const SettingsModel& _settingsModel;
    const IStatisticsStorage& _statisticsStorage;
};

class Enemy;

/// What a killed enemy drops: the run's own loot during a run, coins otherwise, and nothing for a hatched bug.
class EnemyDropsHandler {
public:
    EnemyDropsHandler(
        const IExpeditionRuns& expeditions, const SettingsModel& settings, const IStatisticsStorage& statistics)
        : _expeditions(expeditions)
        , _defaultDropsProvider(settings, statistics)
    {
    }

    [[nodiscard]] std::optional<ItemDropConfig> GetDrops(const Enemy& enemy) const;

private:
    const IExpeditionRuns& _expeditions;
    DefaultEnemyDropsProvider _defaultDropsProvider;
};

}
