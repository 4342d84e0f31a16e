/*
 * Computes what the day's bar shows: the token count, the fill, the markers with their checkmarks,
 * and the contents of a marker's tooltip. The count is the inventory's amount less what is still
 * in flight, so changes in either lead to an update. The bar and its markers subscribe separately
 * but share ShownTokens, which keeps the count and the checkmarks on the same rule. When the
 * missions are updated, the bar ends its old markers, builds new ones and then works out its fill
 * again.
 */
#include "game/ui/missions/DailyMissionsProgressViewModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/missions/DailyMissionMilestoneTooltip.h"
#include "game/ui/missions/DailyMissionViewModel.h"

namespace Dustreach::UI {

using DailyMissions::DailyMissionsMilestone;
using DailyMissions::DailyMissionsModel;

namespace {

/// The tokens on the bar: those still in flight have not reached it yet.
int ShownTokens(const InventoryModel& inventory, const FlyingResourcesFacadeModel& flyingResources, ItemId token)
{
    // With 30 tokens in the inventory and 10 of them in flight, the bar shows 20. As the pending
    // count falls to 0, the result climbs to 30.
    return inventory.AmountOf(token) - flyingResources.GetPendingResources(token);
}

int LastRequirementOf(const DailyMissionsModel& missions)
{
    // Takes the last milestone in the list, not the largest requirement. Fractions therefore stay
    // within 0 to 1 only while the list is in ascending order.
    return missions.Milestones().empty() ? 0 : missions.Milestones().back()->Settings().requirement;
}

}

DailyMissionMilestoneTooltipViewModel::DailyMissionMilestoneTooltipViewModel(
    const DailyMissionsMilestone& milestone, const SettingsModel& settings)
{
    const ItemsSettings& catalogue = settings.Local().Items();
    const std::vector<ItemTypeAmountPair> totals = SumRewardItems(milestone.Rewards(), catalogue);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const ItemTypeAmountPair& item = totals[i];
        // Find can be dereferenced because SumRewardItems has dropped the items that the catalogue
        // lacks.
        const ItemSettings& definition = *catalogue.Find(item.id);
        // An amount of 1 takes the singular name, 2 or more the plural. The delimiter goes to each
        // line but the last: with three totals the first two have it, and a single total has none.
        _rewards.push_back(Make<DailyMissionMilestoneRewardViewModel>(
            item.amount < 2 ? definition.nameSingular : definition.namePlural, i + 1 < totals.size(),
            Make<ItemPreviewViewModel>(item.id, item.amount, settings), catalogue.CategoryOf(item.id)));
    }
}

DailyMissionMilestoneViewModel::DailyMissionMilestoneViewModel(UIModel& ui, Ref<DailyMissionsMilestone> milestone,
    const SettingsModel& settings, InventoryModel& inventory, const DailyMissionsModel& missions,
    FlyingResourcesFacadeModel& flyingResources)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _flyingResources(flyingResources)
    , _milestone(std::move(milestone))
    , _progressItemId(missions.ProgressionItemId())
    , _requirementText(std::to_string(_milestone->Settings().requirement))
{
    // Compares with _milestone, since the parameter has been moved from. The last milestone gets
    // an icon of its own.
    const bool isLast = !missions.Milestones().empty() && missions.Milestones().back() == _milestone;
    const auto& icons = settings.Local().DailyMissions();
    _rewardSprite = isLast ? icons.LastMilestoneIcon() : icons.DefaultMilestoneIcon();
    // A requirement of 20 with a last one of 50 stands at 0.4, and the last milestone itself at 1.
    _progressFraction =
        missions.Milestones().empty() ? 1.0f : FillOf(_milestone->Settings().requirement, LastRequirementOf(missions));
    UpdateCheckmark();
    // Ticks the marker as tokens land, since a smaller pending count raises the shown amount.
    // Other items' flights are ignored.
    _flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId id, int) {
        if (id == _progressItemId) {
            UpdateCheckmark();
        }
    });
    // A rise shows when its tokens land; only the emptying at the day's rebuild shows at once.
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == _progressItemId && _inventory.AmountOf(id) == 0) {
            UpdateCheckmark();
        }
    });
}

void DailyMissionMilestoneViewModel::UpdateCheckmark()
{
    _isCheckmarkVisible.SetValue(
        ShownTokens(_inventory, _flyingResources, _progressItemId) >= _milestone->Settings().requirement);
}

void DailyMissionMilestoneViewModel::HandleDetailsButtonClick(
    RectTransform& target, ITooltipsOwner* tooltipsOwner, RectTransform* bounds)
{
    // A view may still hold this marker after a rebuild has ended it, and a click must not open a
    // tooltip for it then.
    if (_isDisposed) {
        return;
    }
    auto tooltip = Make<DailyMissionMilestoneTooltipViewModel>(*_milestone, _settings);
    TooltipParams params = TooltipParams(target, tooltipsOwner).CloseOnAnyInput();
    if (bounds) {
        params.UseCustomBounds(*bounds);
    }
    // The callback captures the tooltip's view model by value, so it doesn't depend on this
    // method's local variable.
    _ui.ShowTooltip<DailyMissionMilestoneTooltip>(
        params, [tooltip](DailyMissionMilestoneTooltip& shown) { shown.Init(tooltip); });
}

void DailyMissionMilestoneViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
}

DailyMissionsProgressViewModel::DailyMissionsProgressViewModel(DailyMissionsModel& missions, UIModel& ui,
    const SettingsModel& settings, InventoryModel& inventory, FlyingResourcesFacadeModel& flyingResources)
    : _missions(missions)
    , _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _flyingResources(flyingResources)
    , _progressItemId(missions.ProgressionItemId())
    , _rewardResourceSprite(settings.Local().Items().IconOf(_progressItemId))
{
    // Tokens still in flight are not taken off yet: a window opens on a bar that has caught up.
    const int amount = _inventory.AmountOf(_progressItemId);
    // Has to come before FillOfBar, which reads the two fields set here. Without it,
    // _hasMilestones would still be false and the bar would open empty.
    RecreateMilestones();
    _totalRewardResource.SetValue(std::to_string(amount));
    _progress.SetValue(FillOfBar(amount));
    // The shown count is a difference of two numbers with separate owners, so both the inventory
    // and the flights have to be followed.
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == _progressItemId) {
            UpdateProgress();
        }
    });
    _flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId id, int) {
        if (id == _progressItemId) {
            UpdateProgress();
        }
    });
    _missions.AllMissionsUpdated.Subscribe(this, [this] {
        // The end of the bar must be renewed before the fill: with 30 tokens, a move of the end
        // from 50 to 100 takes the fill from 0.6 to 0.3.
        RecreateMilestones();
        UpdateProgress();
    });
}

float DailyMissionsProgressViewModel::FillOfBar(int shown) const
{
    // The flag tells a day without milestones from a last requirement of 0. FillOf(0, 0) alone
    // would give 1 and show a full bar where there is nothing to reach.
    return _hasMilestones ? FillOf(shown, _lastMilestoneRequirement) : 0.0f;
}

void DailyMissionsProgressViewModel::UpdateProgress()
{
    const int shown = ShownTokens(_inventory, _flyingResources, _progressItemId);
    _totalRewardResource.SetValue(std::to_string(shown));
    _progress.SetValue(FillOfBar(shown));
}

void DailyMissionsProgressViewModel::RecreateMilestones()
{
    // The bar runs to the last of the day's milestones, so a new day's may move its end.
    _hasMilestones = !_missions.Milestones().empty();
    _lastMilestoneRequirement = LastRequirementOf(_missions);
    // The old markers have to be ended while the list still holds them, since SetValue below
    // replaces it. On the constructor's call the list is empty and nothing happens.
    for (const Ref<DailyMissionMilestoneViewModel>& marker : _milestonesViewModels.Value()) {
        marker->Dispose();
    }
    MilestoneViewModels markers;
    for (const Ref<DailyMissionsMilestone>& milestone : _missions.Milestones()) {
        markers.push_back(
            Make<DailyMissionMilestoneViewModel>(_ui, milestone, _settings, _inventory, _missions, _flyingResources));
    }
    // Set once, with the finished list, so that observers never see a partly built one.
    _milestonesViewModels.SetValue(std::move(markers));
}

void DailyMissionsProgressViewModel::Dispose()
{
    ViewModel::Dispose();
    // Only the current markers are left to end; RecreateMilestones has ended the earlier ones.
    for (const Ref<DailyMissionMilestoneViewModel>& marker : _milestonesViewModels.Value()) {
        marker->Dispose();
    }
}

}
