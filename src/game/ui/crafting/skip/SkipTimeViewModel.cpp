/*
 * Sells a shorter wait on a timed job, for a watched video or for a ticket. The base class keeps
 * the button state current from three events: the ad's availability, the second tick and changes
 * in the ticket count. Both ways of paying end in the subclass's SkipTime, followed by a refresh
 * of the texts. SkipCraftTimeViewModel supplies the placement, the two stretches and the call that
 * moves a workshop's batch forward.
 */
#include "game/ui/crafting/skip/SkipTimeViewModel.h"

#include "game/ui/hud/UIFacadeModel.h"

#include "game/bridges/AdSettings.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ItemId.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/crafting/CraftModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"

namespace Dustreach::UI {

namespace {

/// The variant in which the ticket doesn't take the video's place.
constexpr int BothButtons = 0;

// Dividing by 60.0 keeps fractions: 900 seconds read as 15m and 90 as 1.5m.
std::string Describe(int seconds)
{
    return fmt::format(fmt::runtime(SkipTimeViewModelBase::SkipDescription), seconds / 60.0);
}

}

SkipTimeViewModelBase::SkipTimeViewModelBase(IModelsHolder& models, Ref<ICompletionTimeProvider> completionTimeProvider)
    : _plexoraModel(models.Get<PlexoraModel>())
    , _ads(models.Get<SettingsModel>().Remote().GetAdSettings())
    , _inventoryModel(models.Get<InventoryModel>())
    , _facade(models.Get<UIFacadeModel>())
    , _timeModel(models.Get<TimeModel>())
    , _completionTimeProvider(std::move(completionTimeProvider))
    , _skipForTicketsPriceViewModel(Make<PriceViewModel>(models.Get<SettingsModel>(), TicketsSpentPerClick,
          ItemId::SkipTimeTicket, [self = Handle<SkipTimeViewModelBase>(this)] {
              // The price view model is owned here and keeps this callback, so it holds a Handle
              // that is tested before use; a Ref back to the owner would form a cycle.
              if (self) {
                  self->PayTicket();
              }
          }))
{
    // Only these two updates can run here, as they call no virtual method. The texts and the
    // loading state need the subclass's overrides, which can't be reached until its own
    // construction.
    UpdateVisibility();
    UpdateButtons();
    _plexoraModel.RewardedAdHasBecameAvailable.Subscribe(this, [this](AdPlacement placement, bool isAvailable) {
        if (placement == GetAdPlacement()) {
            _isAdLoadingVisible.SetValue(!isAvailable);
        }
    });
    _timeModel.SecondsTick.Subscribe(this, &SkipTimeViewModelBase::HandleVisibilityUpdate);
    // Gaining the first ticket or spending the last one can swap the two buttons.
    _inventoryModel.ItemChanged.Subscribe(this, [this](ItemId item, int, const std::string&) {
        if (item == ItemId::SkipTimeTicket) {
            UpdateButtons();
        }
    });
}

void SkipTimeViewModelBase::HandleWatchAdButtonClick()
{
    const AdPlacement placement = GetAdPlacement();
    if (!_plexoraModel.IsRewardedVideoAvailable(placement)) {
        return;
    }
    // Paid also when the window has closed meanwhile: the publisher keeps this alive until it answers.
    _plexoraModel.ShowRewardedVideo(placement, this, [this](bool wasWatched) {
        if (wasWatched) {
            SkipTime(TimeToSkipForAd());
            UpdateDescriptionText();
        }
    });
}

void SkipTimeViewModelBase::HandleVisibilityUpdate()
{
    UpdateVisibility();
    UpdateDescriptionText();
}

void SkipTimeViewModelBase::UpdateDescriptionText()
{
    // Built on the first call and then kept, so the stretches must have their final values by
    // then; a later change to them would not reach the texts.
    if (_skipForAdDescription.empty()) {
        _skipForAdDescription = Describe(TimeToSkipForAd());
        _skipForTicketsDescription = Describe(TimeToSkipForTickets());
    }
    // A button skips its whole stretch only while that much is left.
    const float left = SecondsLeft();
    // With a stretch of 900 seconds, 900 left still shows the minutes, and 899 shows the text
    // without a time.
    _skipForAdText.SetValue(
        left >= static_cast<float>(TimeToSkipForAd()) ? _skipForAdDescription : SkipDescriptionWithNoTime);
    _skipForTicketsText.SetValue(
        left >= static_cast<float>(TimeToSkipForTickets()) ? _skipForTicketsDescription : SkipDescriptionWithNoTime);
}

void SkipTimeViewModelBase::SetupLoadingVisibility()
{
    _isAdLoadingVisible.SetValue(!_plexoraModel.IsRewardedVideoAvailable(GetAdPlacement()));
}

float SkipTimeViewModelBase::SecondsLeft() const
{
    // Not clamped at zero, as callers only compare it with limits.
    return _timeModel.GetSecondsLeft(_completionTimeProvider->GetCompletionTimeStamp());
}

void SkipTimeViewModelBase::UpdateVisibility()
{
    // The buttons go as soon as the time left equals the minimum, not only below it.
    _isVisible.SetValue(SecondsLeft() > _ads.MinTimeLeftToShowSkipButtons());
}

void SkipTimeViewModelBase::UpdateButtons()
{
    // In the variant with both, the tickets don't matter. In any other, exactly one button shows:
    // the ticket's when one is owned, otherwise the video's.
    const bool showsBoth = _ads.SkipTimeButtonsVariant() == BothButtons;
    const bool hasTicket = _inventoryModel.Has(ItemId::SkipTimeTicket);
    _isSkipForTicketsVisible.SetValue(showsBoth || hasTicket);
    _isSkipForAdVisible.SetValue(showsBoth || !hasTicket);
}

void SkipTimeViewModelBase::PayTicket()
{
    // Checked before the time left, so a tap without a ticket opens the shop and removes nothing.
    if (!_inventoryModel.HasEnough(ItemId::SkipTimeTicket, TicketsSpentPerClick)) {
        _facade.ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::Tickets);
        return;
    }
    // A second tap, while the window closes, would buy nothing.
    if (SecondsLeft() > 0.0f) {
        _inventoryModel.Remove(ItemId::SkipTimeTicket, TicketsSpentPerClick, ResourceMovementSource::SkipCraftTime);
        SkipTime(TimeToSkipForTickets());
        UpdateDescriptionText();
    }
}

// The base is constructed first, with a completion time provider for the batch found in the
// workshop at that moment.
SkipCraftTimeViewModel::SkipCraftTimeViewModel(IModelsHolder& models, WorkshopId workshop)
    : SkipTimeViewModelBase(
        models, Make<CraftCompletionTimeProvider>(models.Get<CraftModel>().GetCraftingItem(workshop)))
    , _craftModel(models.Get<CraftModel>())
    , _workshopId(workshop)
{
    const AdSettings& ads = models.Get<SettingsModel>().Remote().GetAdSettings();
    const bool isTool = workshop == WorkshopId::Chimney;
    // The chimney has its own pair of stretches. The same test in GetAdPlacement picks the video,
    // so the two must change together.
    _timeToSkipForAd = static_cast<int>(isTool ? ads.GatheringToolUpgradeSkipTimeForAd() : ads.CraftSkipTimeForAd());
    _timeToSkipForTickets =
        static_cast<int>(isTool ? ads.GatheringToolUpgradeSkipTimeForTicket() : ads.CraftSkipTimeForTicket());
    // Has to follow the assignments above: the texts are cached on this first call, and the
    // stretches hold no value before them.
    UpdateDescriptionText();
    SetupLoadingVisibility();
}

AdPlacement SkipCraftTimeViewModel::GetAdPlacement() const
{
    return _workshopId == WorkshopId::Chimney ? AdPlacement::rew_SkipToolUpgradeTime : AdPlacement::rew_SkipCraftTime;
}

void SkipCraftTimeViewModel::SkipTime(std::int64_t secondsToSkip)
{
    // A video can be answered after its window has closed, so the model is tested before it is
    // used.
    if (_craftModel) {
        _craftModel->SkipTime(_workshopId, secondsToSkip);
    }
}

}
