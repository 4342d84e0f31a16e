/*
 * Decides when each kind of goal is met. A notification is filtered by what the goal asks for,
 * where it asks for something specific, and then ends in `ReportProgress`, which raises
 * `ProgressChanged` and, the first time the goal holds, `Completed`. The collect goal keeps no
 * tally of its own and reads the inventory instead.
 */
#include "game/expeditions/ExpeditionGoal.h"

#include "game/items/InventoryModel.h"

namespace Dustreach {

void ExpeditionGoal::ReportProgress()
{
    ProgressChanged.Raise();
    if (CheckCompletion() && !_isCompletedEventInvoked) {
        // Set before the event goes out, so a listener that causes another report from within it
        // cannot raise `Completed` again.
        _isCompletedEventInvoked = true;
        Completed.Raise();
    }
}

void KillEnemiesExpeditionGoal::OnEnemyKilled(Gameplay::EnemyType type)
{
    // Types that the goal does not list must stay out of the map, because `GetProgress` adds up
    // all of its entries.
    if (std::ranges::none_of(
            _typedSettings.enemiesToKill, [type](const auto& pair) { return pair.enemyType == type; })) {
        return;
    }
    ++_killedEnemiesByType[type];
    ReportProgress();
}

bool KillEnemiesExpeditionGoal::CheckCompletionInternal() const
{
    return std::ranges::all_of(_typedSettings.enemiesToKill, [this](const EnemyTypeCountPair& pair) {
        const auto killed = _killedEnemiesByType.find(pair.enemyType);
        // A type without a kill has no entry yet and counts as not met.
        return killed != _killedEnemiesByType.end() && killed->second >= pair.count;
    });
}

ExpeditionGoal::Progress KillEnemiesExpeditionGoal::GetProgress() const
{
    Progress progress{0, 0};
    for (const auto& [type, killed] : _killedEnemiesByType) {
        progress.first += killed;
    }
    for (const EnemyTypeCountPair& pair : _typedSettings.enemiesToKill) {
        progress.second += pair.count;
    }
    return progress;
}

void FindChestsExpeditionGoal::OnChestOpened()
{
    ++_openedChestsCount;
    ReportProgress();
}

void CollectItemsExpeditionGoal::OnItemCollected(ItemId item)
{
    if (item == _typedSettings.itemId) {
        ReportProgress();
    }
}

bool CollectItemsExpeditionGoal::CheckCompletionInternal() const
{
    const Ref<IItem> item = _inventoryModel.Get(_typedSettings.itemId);
    // An item that the inventory does not return leaves the goal unmet.
    return item && item->TotalReceivedAmount() >= _typedSettings.count;
}

Asset<Sprite> CollectItemsExpeditionGoal::GetIcon() const
{
    const Ref<IItem> item = _inventoryModel.Get(_typedSettings.itemId);
    return item ? item->Icon() : Asset<Sprite>();
}

void DestroyObjectExpeditionGoal::OnObjectDestroyed(Gameplay::TaskObjectId taskId)
{
    if (taskId == _typedSettings.taskObjectId) {
        ++_destroyed;
        ReportProgress();
    }
}

}
