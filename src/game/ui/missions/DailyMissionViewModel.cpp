/*
 * Turns one daily mission into the values that a row displays, and carries out the row's claim.
 * The constructor groups the summed rewards into cells and then follows ProgressChanged, so that
 * later changes reach the reactive properties through ShowProgress. A claim runs under
 * _isClaiming, which makes Dispose only note the request; HandleClaimButtonClick carries it out
 * once the rewards have been sent off. SumRewardItems and FillOf hold no state and also serve the
 * day's bar and its milestone tooltips.
 */
#include "game/ui/missions/DailyMissionViewModel.h"

#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

namespace Dustreach::UI {

namespace {

/// Icons of one item that fly to the HUD or into the backpack.
constexpr int MaxFlyingIcons = 10;

}

std::vector<ItemTypeAmountPair> SumRewardItems(const RewardList& rewards, const ItemsSettings& catalogue)
{
    std::vector<ItemTypeAmountPair> totals;
    for (const Ref<Reward>& reward : rewards) {
        for (const ItemTypeAmountPair& item : reward->GetItems()) {
            // This filter lets callers dereference catalogue.Find for each item returned, as the
            // milestone tooltip does.
            if (item.id == ItemId::Undefined || !catalogue.Find(item.id)) {
                continue;
            }
            // The linear search keeps the order of first appearance: 5 of A, 1 of B and 3 of A
            // give 8 of A, then 1 of B.
            const auto found = std::ranges::find(totals, item.id, &ItemTypeAmountPair::id);
            if (found == totals.end()) {
                totals.push_back(item);
            } else {
                found->amount += item.amount;
            }
        }
    }
    return totals;
}

// The result isn't clamped: FillOf(3, 5) is 0.6, and FillOf(7, 5) is 1.4. The zero case is split
// off to avoid a division by zero, so FillOf(0, 0) is 1.
float FillOf(int value, int upper)
{
    if (upper == 0) {
        return value >= upper ? 1.0f : 0.0f;
    }
    return static_cast<float>(value) / static_cast<float>(upper);
}

// The initializers read _mission, since the parameter has been moved from. Members are initialized
// in the order of their declaration, so _mission must stay declared above _title and
// _claimAnimationType.
DailyMissionViewModel::DailyMissionViewModel(Ref<DailyMissions::IDailyMission> mission, InventoryModel& /*inventory*/,
    const SettingsModel& settings, FlyingResourcesFacadeModel& flyingResources)
    : _settings(settings)
    , _flyingResources(flyingResources)
    , _mission(std::move(mission))
    , _title(_mission->Title())
    , _claimAnimationType(_mission->HasNextMission() ? DailyMissionAnimationType::ClaimMission
                                                     : DailyMissionAnimationType::ClaimLastMissionOfType)
    , _progressPostfix(_mission->ProgressType() == DailyMissions::DailyMissionProgressType::Minutes ? "min" : "")
{
    // Gives the properties their first values. It needs _progressPostfix, which the initializer
    // list has already set.
    ShowProgress(_mission->Progress());
    // The pass's tokens are paid beside the rewards and never shown.
    const ItemsSettings& catalogue = settings.Local().Items();
    for (const ItemTypeAmountPair& item : SumRewardItems(_mission->Rewards(), catalogue)) {
        const ItemCategory category = catalogue.CategoryOf(item.id);
        auto group = std::ranges::find(_rewardsViewModels, category, &RewardCellGroups::value_type::first);
        if (group == _rewardsViewModels.end()) {
            // Here `group` is the end, so the insertion appends and keeps the categories in order
            // of first appearance. The returned iterator must be taken, since growing the vector
            // may invalidate the old one.
            group = _rewardsViewModels.insert(group, {category, {}});
        }
        group->second.push_back(Make<ItemPreviewViewModel>(item.id, item.amount, settings));
    }
    _mission->ProgressChanged.Subscribe(this, &DailyMissionViewModel::ShowProgress);
}

void DailyMissionViewModel::ShowProgress(DailyMissions::MissionProgress progress)
{
    // The spaces stay when there is no unit: "3 /5 ".
    _progressText.SetValue(
        fmt::format("{} {}/{} {}", progress.progress, _progressPostfix, progress.requirement, _progressPostfix));
    // Text, colour, fill and claim button all come from the same two numbers. With a requirement
    // of 0 the mission counts as completed at 0, and FillOf agrees by giving a full bar.
    const bool isCompleted = progress.progress >= progress.requirement;
    _progressColor.SetValue(isCompleted ? CompletedColor : NotCompletedColor);
    _progressBarValue.SetValue(FillOf(progress.progress, progress.requirement));
    _isExclamationMarkVisible.SetValue(isCompleted);
    _isClaimButtonVisible.SetValue(isCompleted);
}

bool DailyMissionViewModel::HandleClaimButtonClick(RectTransform& flyingItemsHolder,
    const std::map<ItemId, Vec3>& origins, IDynamicResourcesFlightDestination& dynamicDestination,
    IResourcesFlightDestination& tokenDestination)
{
    // A pending disposal counts as ended too, so a click that arrives while a claim is finishing
    // can't start another.
    if (_isDisposed || _isDisposePending) {
        return false;
    }
    // The claim replaces this row's mission, and the window's rebuild would end this row in the middle of it.
    _isClaiming = true;
    const Ref<DailyMissions::IDailyMission> mission = _mission;
    const bool isClaimed = mission->TryClaim();
    if (isClaimed) {
        // Goes through the rewards as paid, not through their sums: an item paid as 5 and as 3
        // starts two flights from the same origin. Items without an entry in `origins` are paid
        // but don't fly.
        for (const Ref<Reward>& reward : mission->Rewards()) {
            for (const ItemTypeAmountPair& item : reward->GetItems()) {
                if (const auto origin = origins.find(item.id); origin != origins.end()) {
                    Fly(item, flyingItemsHolder, origin->second, dynamicDestination, tokenDestination);
                }
            }
        }
        // ShowProgress judges by progress alone and knows nothing of claims, so the button and the
        // mark have to be hidden here.
        _isClaimButtonVisible.SetValue(false);
        _isExclamationMarkVisible.SetValue(false);
    }
    // Must be cleared before the call to Dispose, which would otherwise only note the request
    // again and leave the row alive.
    _isClaiming = false;
    if (_isDisposePending) {
        Dispose();
    }
    return isClaimed;
}

void DailyMissionViewModel::Fly(const ItemTypeAmountPair& item, RectTransform& holder, Vec3 origin,
    IDynamicResourcesFlightDestination& dynamicDestination, IResourcesFlightDestination& tokenDestination)
{
    const ItemId token = _settings.Remote().DailyMissions().General().Progression().progressionItemId;
    // The token is checked before the category, so it flies to its own destination even if the
    // catalogue files it under Currency.
    if (item.id == token) {
        _flyingResources.StartFlightToCustomDestination(item.id, item.amount, origin, tokenDestination, &holder);
    } else if (_settings.Local().Items().CategoryOf(item.id) == ItemCategory::Currency) {
        _flyingResources.StartFlightToItemsPanel(item.id, item.amount, origin, MaxFlyingIcons);
    } else {
        _flyingResources.StartFlightToDynamicInventory(
            item.id, item.amount, origin, dynamicDestination, nullptr, true, MaxFlyingIcons);
    }
}

void DailyMissionViewModel::Dispose()
{
    if (_isClaiming) {
        _isDisposePending = true;
        return;
    }
    ViewModel::Dispose();
    _isDisposed = true;
    _isDisposePending = false;
}

}
