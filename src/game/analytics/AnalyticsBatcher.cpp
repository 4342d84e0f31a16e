/*
 * Collects analytics events, adds up those with equal parameters, and passes them to PlexoraModel
 * after a quiet time or when SendAll is called. Queue fills the pending list and restarts the
 * countdown, and Update runs it down. With batching off, Queue sends at once and the list stays
 * empty. On sending, the type held in the variant picks the currency or the resource form.
 */
#include "game/analytics/AnalyticsBatcher.h"

#include "game/analytics/AnalyticsRemoteSettings.h"
#include "game/bridges/PlexoraModel.h"

namespace Dustreach {

// Both settings are read once here, so a later change to them has no effect on this batcher.
AnalyticsBatcher::AnalyticsBatcher(const AnalyticsRemoteSettings& settings, PlexoraModel& plexora)
    : _plexora(plexora)
    , _isBatchingEnabled(settings.AnalyticsBatchEnabled())
    , _waitTime(settings.AnalyticsBatchSendWaitTime())
{
}

void AnalyticsBatcher::Queue(Batch batch)
{
    if (!_isBatchingEnabled) {
        SendEvent(batch);
        return;
    }
    // Only the amounts add up. A gain of 5 from a balance of 100 and then 3 from 105, with equal
    // parameters, become one event with amount 8 and total 100.
    if (const auto like = std::ranges::find(_pending, batch.parameters, &Batch::parameters); like != _pending.end()) {
        like->amount += batch.amount;
    } else {
        _pending.push_back(std::move(batch));
    }
    // Every queued event restarts the wait for the whole list, so a steady stream holds back the
    // older ones too.
    _secondsLeft = _waitTime;
}

void AnalyticsBatcher::Update()
{
    if (_pending.empty()) {
        return;
    }
    _secondsLeft -= Time::UnscaledDelta();
    if (_secondsLeft <= 0.0f) {
        SendAll();
    }
}

void AnalyticsBatcher::SendAll()
{
    // The list is emptied before the first event goes out, so anything queued during the sending
    // lands in a fresh list and doesn't disturb this loop.
    for (const Batch& batch : std::exchange(_pending, {})) {
        SendEvent(batch);
    }
}

void AnalyticsBatcher::SendEvent(const Batch& batch)
{
    std::visit([&](const auto& parameters) { Send(parameters, batch.amount, batch.total); }, batch.parameters);
}

void AnalyticsBatcher::Send(const CurrencyParameters& currency, int amount, int total)
{
    // The amount carries no sign, so the direction shows only in which of the four methods is
    // called.
    const auto soft = currency.incoming ? &PlexoraModel::SendSoftIncomeEvent : &PlexoraModel::SendSoftOutcomeEvent;
    const auto hard = currency.incoming ? &PlexoraModel::SendHardIncomeEvent : &PlexoraModel::SendHardOutcomeEvent;
    std::invoke(currency.soft ? soft : hard, _plexora, amount, total, currency.place);
}

void AnalyticsBatcher::Send(const ResourceMovementParameters& movement, int amount, int total)
{
    const Json data = Json()
                          .Set("Type", movement.data.type)
                          .Set("Key", movement.data.key)
                          .Set("UpgradeLevel", movement.data.upgradeLevel)
                          .Set("Quality", static_cast<int>(movement.data.rarityGrade.rarity))
                          .Set("Grade", static_cast<int>(movement.data.rarityGrade.grade));
    const Json payload = Json()
                             .Set("ZoneName", movement.zoneName)
                             .Set("ResourceMovementType", EnumName(movement.movementType))
                             .Set("MovementResourceData", data)
                             .Set("Source", movement.source)
                             .Set("Amount", amount)
                             .Set("TotalAmount", total)
                             .Set("GameMode", "Story");
    _plexora.SendEvent("resource_movement", payload.ToString());
}

}
