/*
 * Builds the goals of a run from its settings and routes what happens in the world to the goals of
 * the matching type. Kills, opened chests and destroyed objects are handed in by calls, while item
 * gains arrive through the inventory's `ItemChanged`. A goal answers through its `Completed`, upon
 * which `OnGoalCompleted` asks all goals again whether the run is over.
 */
#include "game/expeditions/Expedition.h"

#include "game/expeditions/ExpeditionInventory.h"
#include "game/items/InventoryModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach {

// `settings` is kept by reference, here and in the goals, so it must outlive the run.
Expedition::Expedition(InventoryModel& inventory, const ExpeditionSettings& settings, Scene originalScene, int index,
    std::unique_ptr<Gameplay::IEnemyDropsProvider> enemyDropsProvider)
    : _inventoryModel(inventory)
    , _settings(settings)
    , _originalScene(originalScene)
    , _index(index)
    , _enemyDropsProvider(std::move(enemyDropsProvider))
{
    for (const Ref<ExpeditionGoalSettings>& goal : settings.goals) {
        AddGoal(goal);
    }
    _inventoryModel.ItemChanged.Subscribe(
        this, [this](ItemId item, int amount, const std::string&) { OnItemChanged(item, amount); });
}

Expedition::~Expedition() = default;

void Expedition::AddGoal(const Ref<ExpeditionGoalSettings>& settings)
{
    Ref<ExpeditionGoal> goal;
    // A null entry fails every cast and ends in the error branch, which skips it; the run goes on
    // with its other goals.
    if (const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(settings.Get())) {
        goal = Make<KillEnemiesExpeditionGoal>(*kill);
    } else if (const auto* chests = dynamic_cast<const ExpeditionsGoalFindChestsSettings*>(settings.Get())) {
        goal = Make<FindChestsExpeditionGoal>(*chests);
    } else if (const auto* collect = dynamic_cast<const ExpeditionGoalCollectItemSettings*>(settings.Get())) {
        goal = Make<CollectItemsExpeditionGoal>(*collect, _inventoryModel);
    } else if (const auto* destroy = dynamic_cast<const ExpeditionGoalDestroyObjectSettings*>(settings.Get())) {
        goal = Make<DestroyObjectExpeditionGoal>(*destroy);
    } else {
        OrvoLogger::LogError("Expedition goal of type {} is not implemented. Skipped.",
            settings ? EnumName(settings->Type()) : std::string("none"));
        return;
    }
    const ExpeditionGoalType type = settings->Type();
    auto list = std::ranges::find(_goalsByType, type, &GoalsByTypeList::value_type::first);
    if (list == _goalsByType.end()) {
        list = _goalsByType.insert(_goalsByType.end(), {type, {}});
    }
    list->second.push_back(goal);
    goal->Completed.Subscribe(this, &Expedition::OnGoalCompleted);
    // `Goals` lists them type by type, so a type's later goal goes after the earlier ones of its type.
    _goals.clear();
    // Settings in the order kill A, chests, kill B thus give `_goals` as kill A, kill B, chests.
    for (const auto& [goalType, goals] : _goalsByType) {
        _goals.insert(_goals.end(), goals.begin(), goals.end());
    }
}

const Expedition::GoalList& Expedition::GoalsOf(ExpeditionGoalType type) const
{
    // Static, because the method returns a reference that must stay valid after the call.
    static const GoalList none;
    const auto found = std::ranges::find(_goalsByType, type, &GoalsByTypeList::value_type::first);
    return found == _goalsByType.end() ? none : found->second;
}

template <class Goal, class Visit>
void Expedition::ForEachGoal(ExpeditionGoalType type, Visit visit)
{
    // A goal's handlers may complete the run, which changes nothing of these lists.
    const GoalList goals = GoalsOf(type);
    for (const Ref<ExpeditionGoal>& goal : goals) {
        // The unchecked cast relies on the settings' `Type()` matching the class that `AddGoal`
        // made for them. A new goal type has to keep the two in step.
        visit(static_cast<Goal&>(*goal));
    }
}

void Expedition::OnEnemyDead(const Gameplay::Enemy& enemy)
{
    ForEachGoal<KillEnemiesExpeditionGoal>(
        ExpeditionGoalType::KillEnemies, [&](KillEnemiesExpeditionGoal& goal) { goal.OnEnemyKilled(enemy.Type()); });
}

void Expedition::OnChestOpened()
{
    ForEachGoal<FindChestsExpeditionGoal>(
        ExpeditionGoalType::FindChests, [](FindChestsExpeditionGoal& goal) { goal.OnChestOpened(); });
}

void Expedition::OnObjectDestroyed(const Gameplay::DestructibleObject& object)
{
    ForEachGoal<DestroyObjectExpeditionGoal>(ExpeditionGoalType::DestroyObject,
        [&](DestroyObjectExpeditionGoal& goal) { goal.OnObjectDestroyed(object.TaskId()); });
}

void Expedition::OnItemChanged(ItemId item, int amount)
{
    // Whatever its source: a pickup, or a reward claimed during the run.
    if (!ExpeditionInventory::IsCollectedItem(_inventoryModel, item, amount)) {
        return;
    }
    // The amount is not passed on, since the goal reads the total from the inventory itself; the
    // item only tells it when to look.
    ForEachGoal<CollectItemsExpeditionGoal>(
        ExpeditionGoalType::CollectItem, [item](CollectItemsExpeditionGoal& goal) { goal.OnItemCollected(item); });
}

void Expedition::OnGoalCompleted()
{
    // Asks every goal afresh instead of counting events, so a collect goal that already held
    // before the run counts although it has raised nothing.
    if (!std::ranges::all_of(_goals, &ExpeditionGoal::CheckCompletionInternal)) {
        return;
    }
    Completed.Raise();
    _isCompleted = true;
    // A collect goal that held without reporting still raises its event at the next gain of its
    // item. Without this loop that would complete the run a second time.
    for (const Ref<ExpeditionGoal>& goal : _goals) {
        goal->Completed.Unsubscribe(this);
    }
}

void Expedition::Dispose()
{
    _inventoryModel.ItemChanged.Unsubscribe(this);
    for (const Ref<ExpeditionGoal>& goal : _goals) {
        // Needed for a run that is left before its goals are met; a completed one has already let
        // go of them.
        goal->Completed.Unsubscribe(this);
    }
}

}
