/*
 * Turns the settings of an expedition goal into a view model and copies that into a row's widgets.
 * The factory tests the concrete settings type and picks the matching view model; kinds with a
 * plain count share one base, while the collect kind consults the inventory. Results are
 * snapshots: neither the view models nor the view subscribe to anything, so progress made later
 * needs a new view model and another Init.
 */
#include "game/ui/expeditions/ExpeditionGoalView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/expeditions/ExpeditionSettings.h"
#include "game/items/InventoryModel.h"

namespace Dustreach::UI {

ExpeditionCollectGoalViewModel::ExpeditionCollectGoalViewModel(
    const ExpeditionGoalCollectItemSettings& settings, const InventoryModel& inventory)
{
    // An item the inventory has no entry for leaves the goal without an icon and not completed.
    if (const auto item = inventory.Get(settings.itemId)) {
        _goalIcon = item->Icon();
        // Reaching the count is enough: with a count of 5, a total of 4 is incomplete and 5 is
        // complete.
        _isCompleted = item->TotalReceivedAmount() >= settings.count;
    }
}

Ref<IExpeditionGoalViewModel> MakeExpeditionGoalViewModel(
    const ExpeditionGoalSettings& goal, bool isCompleted, const InventoryModel& inventory)
{
    if (const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(&goal)) {
        // The enemy types are merged into one number: 3 of one and 2 of another show as 5. An
        // empty list gives 0.
        int count = 0;
        for (const EnemyTypeCountPair& pair : kill->enemiesToKill) {
            count += pair.count;
        }
        return Make<ExpeditionKillGoalViewModel>(kill->icon.Get(), count, isCompleted);
    }
    if (const auto* chests = dynamic_cast<const ExpeditionsGoalFindChestsSettings*>(&goal)) {
        return Make<ExpeditionFindChestsGoalViewModel>(chests->icon.Get(), chests->count, isCompleted);
    }
    if (const auto* collect = dynamic_cast<const ExpeditionGoalCollectItemSettings*>(&goal)) {
        return Make<ExpeditionCollectGoalViewModel>(*collect, inventory);
    }
    if (const auto* destroy = dynamic_cast<const ExpeditionGoalDestroyObjectSettings*>(&goal)) {
        return Make<ExpeditionDestroyObjectGoalViewModel>(destroy->icon.Get(), destroy->amount, isCompleted);
    }
    OrvoLogger::LogError("View model for {} is not implemented", EnumName(goal.Type()));
    // The result is empty here, so a caller must test it before dereferencing it for
    // ExpeditionGoalView::Init, which takes a reference.
    return {};
}

void ExpeditionGoalView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("amountLabel", _amountLabel);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("completedObj", _completedObj);
}

// Reads the view model once and keeps no reference to it, so it need not outlive the call.
void ExpeditionGoalView::Init(const IExpeditionGoalViewModel& viewModel)
{
    _icon->SetSprite(viewModel.GoalIcon());
    _amountLabel->SetText(viewModel.Amount());
    _titleLabel->SetText(viewModel.GoalText());
    // Set in both directions, so a row reused for an unfinished goal loses the mark of the
    // previous one.
    _completedObj->SetActive(viewModel.IsCompleted());
}

}
