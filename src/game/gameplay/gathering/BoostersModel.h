#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class SettingsModel;
class StoreModel;
class TimeModel;
}

namespace Dustreach::Gameplay {

ENGINE_ENUM(BoosterType, ToolDamage);

struct BoostersModelData final : ModelDataBase {
    struct Booster {
        float timeLeft = 0.0f;
        int activatedCount = 0;
    };

    BoostersModelData();

    std::map<BoosterType, Booster> boosters;
};

/// Boosters run for some seconds of play, across locations and restarts, or for good once bought.
class BoostersModel final : public ModelBase {
public:
    BoostersModel(StoreModel& store, SettingsModel& settings, TimeModel& time);

    /// With whether it is now active.
    Event<BoosterType, bool> BoosterStateChange;

    /// One that was running when it was saved is active again from the first tick.
    [[nodiscard]] bool IsBoosterActive(BoosterType type) const { return _states.at(type).isActive; }
    [[nodiscard]] bool CanActivateBooster(BoosterType type) const;
    /// Starts the full duration, without asking `CanActivateBooster`.
    void ActivateBooster(BoosterType type);
    [[nodiscard]] bool IsBoosterPurchased(BoosterType type) const;
    [[nodiscard]] int GetActivatedCount(BoosterType type) const { return _data.boosters.at(type).activatedCount; }

    // In seconds.
    [[nodiscard]] float GetBoosterTimeLeft(BoosterType type) const { return _data.boosters.at(type).timeLeft; }
    [[nodiscard]] int GetBoosterDuration(BoosterType type) const;
    [[nodiscard]] int GetBoosterCooldown(BoosterType type) const;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override { EndSubscriptions(); }

private:
    struct BoosterState {
        bool isActive = false;
        /// On the session clock.
        float cooldownEndTime = 0.0f;
    };

    void CountDown();
    void UpdateBoosterState(BoosterType type);

    const StoreModel& _store;
    const SettingsModel& _settings;
    BoostersModelData _data;
    std::map<BoosterType, BoosterState> _states;
};

}
