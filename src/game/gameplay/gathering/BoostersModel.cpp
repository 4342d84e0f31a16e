/*
 * Keeps each booster's remaining time and tells listeners when it turns on or off. Activation, the
 * tick of each second and purchases of boosters all lead to UpdateBoosterState, the one place that
 * raises the event and starts a cooldown. The time left and the count are saved, while the active
 * flag and the cooldown live in _states for the session.
 */
#include "game/gameplay/gathering/BoostersModel.h"

#include "game/flow/Game.h"
#include "game/gameplay/SessionClock.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/shop/StoreModel.h"

namespace Dustreach::Gameplay {

BoostersModelData::BoostersModelData()
    : ModelDataBase(DataGroup::BoostersModel)
{
    for (const BoosterType type : EnumValues<BoosterType>()) {
        // The key holds the type's number, so renumbering the types would hand saved values to the
        // wrong booster. Indexing also creates the entry that later calls to at rely on.
        Keep(fmt::format("BoosterTimeLeft_{}", static_cast<int>(type)), boosters[type].timeLeft);
        Keep(fmt::format("BoosterActivatedCount_{}", static_cast<int>(type)), boosters[type].activatedCount);
    }
}

BoostersModel::BoostersModel(StoreModel& store, SettingsModel& settings, TimeModel& time)
    : _store(store)
    , _settings(settings)
{
    for (const BoosterType type : EnumValues<BoosterType>()) {
        // Set directly, so a booster bought earlier starts out active without raising the event.
        _states[type].isActive = IsBoosterPurchased(type);
    }
    time.SecondsTick.Subscribe(this, &BoostersModel::CountDown);
    store.PurchaseCompleted.Subscribe(this, [this](const StoreProduct& product) {
        if (product.category == StoreProductCategory::Boosters) {
            for (const BoosterType type : EnumValues<BoosterType>()) {
                UpdateBoosterState(type);
            }
        }
    });
}

bool BoostersModel::CanActivateBooster(BoosterType type) const
{
    return !IsBoosterActive(type) && _states.at(type).cooldownEndTime <= SessionClock::Now();
}

void BoostersModel::ActivateBooster(BoosterType type)
{
    BoostersModelData::Booster& booster = _data.boosters.at(type);
    ++booster.activatedCount;
    // Replaces what was left rather than adding to it.
    booster.timeLeft = static_cast<float>(GetBoosterDuration(type));
    UpdateBoosterState(type);
}

bool BoostersModel::IsBoosterPurchased(BoosterType type) const
{
    return type == BoosterType::ToolDamage && _store.WasNonConsumablePurchased(StoreProductName::ToolDamageBooster);
}

int BoostersModel::GetBoosterDuration(BoosterType type) const
{
    return type == BoosterType::ToolDamage ? _settings.Remote().GetBoostersRemoteSettings().ToolBoosterDuration() : 0;
}

int BoostersModel::GetBoosterCooldown(BoosterType type) const
{
    return type == BoosterType::ToolDamage ? _settings.Remote().GetBoostersRemoteSettings().ToolBoosterCooldown() : 0;
}

void BoostersModel::CountDown()
{
    for (auto& [type, booster] : _data.boosters) {
        if (IsBoosterPurchased(type)) {
            // A bought booster keeps whatever time it had left.
            continue;
        }
        if (Game::IsInFocus()) {
            booster.timeLeft = std::max(booster.timeLeft - 1.0f, 0.0f);
        }
        // Runs out of focus too, so a booster whose saved time was restored still turns active at
        // the first tick.
        UpdateBoosterState(type);
    }
}

void BoostersModel::UpdateBoosterState(BoosterType type)
{
    BoosterState& state = _states.at(type);
    const bool isActive = IsBoosterPurchased(type) || GetBoosterTimeLeft(type) > 0.0f;
    // Stores the new state and compares it with the old one, so the steps below run on a change
    // alone.
    if (std::exchange(state.isActive, isActive) == isActive) {
        return;
    }
    if (!isActive) {
        // Ending at 100 with a cooldown of 30, it can be activated again from 130.
        state.cooldownEndTime = SessionClock::Now() + static_cast<float>(GetBoosterCooldown(type));
    }
    BoosterStateChange.Raise(type, isActive);
}

}
