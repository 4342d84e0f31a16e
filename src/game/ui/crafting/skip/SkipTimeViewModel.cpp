#include "game/ui/crafting/skip/SkipTimeViewModel.h"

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

constexpr const char* SkipDescription = "SKIP <color=#0FEB7D>{:g}m</color>";
constexpr const char* SkipDescriptionWithNoTime = "SKIP NOW";

/// A button skips its whole stretch only while that much is left.
std::string DescribeSkip(int seconds, float secondsLeft)
{
    return secondsLeft >= static_cast<float>(seconds) ? fmt::format(SkipDescription, seconds / 60.0)
                                                      : SkipDescriptionWithNoTime;
}

}

SkipTimeViewModelBase::SkipTimeViewModelBase(
    IModelsHolder& models, Ref<ICompletionTimeProvider> completion, Terms terms)
    : _ads(models.Get<SettingsModel>().Remote().GetAdSettings())
    , _inventory(models.Get<InventoryModel>())
    , _time(models.Get<TimeModel>())
    , _completion(std::move(completion))
    , _video(models.Get<PlexoraModel>(), terms.placement)
    , _timeToSkipForAd(static_cast<int>(terms.timeToSkipForAd))
    , _timeToSkipForTickets(static_cast<int>(terms.timeToSkipForTickets))
    , _price(Make<PriceViewModel>(models.Get<SettingsModel>(), TicketsSpentPerClick, ItemId::SkipTimeTicket,
          [self = Handle<SkipTimeViewModelBase>(this)] {
              if (self) {
                  self->PayTicket();
              }
          }))
{
    HandleVisibilityUpdate();
    UpdateButtons();
    _time.SecondsTick.Subscribe(this, &SkipTimeViewModelBase::HandleVisibilityUpdate);
    _inventory.ItemChanged.Subscribe(this, &SkipTimeViewModelBase::UpdateButtons);
}

void SkipTimeViewModelBase::HandleWatchAdButtonClick()
{
    _video.Show(this, [this] { Skip(_timeToSkipForAd); });
}

void SkipTimeViewModelBase::HandleVisibilityUpdate()
{
    const float left = SecondsLeft();
    _isVisible.SetValue(left > _ads.MinTimeLeftToShowSkipButtons());
    _skipForAdText.SetValue(DescribeSkip(_timeToSkipForAd, left));
    _skipForTicketsText.SetValue(DescribeSkip(_timeToSkipForTickets, left));
}

void SkipTimeViewModelBase::Dispose()
{
    ViewModel::Dispose();
    _video.Dispose();
}

float SkipTimeViewModelBase::SecondsLeft() const
{
    return _time.GetSecondsLeft(_completion->GetCompletionTimeStamp());
}

void SkipTimeViewModelBase::UpdateButtons()
{
    const bool showsBoth = _ads.SkipTimeButtonsVariant() == BothButtons;
    const bool hasTicket = _inventory.Has(ItemId::SkipTimeTicket);
    _isSkipForTicketsVisible.SetValue(showsBoth || hasTicket);
    _isSkipForAdVisible.SetValue(showsBoth || !hasTicket);
}

void SkipTimeViewModelBase::PayTicket()
{
    // A second tap, while the window closes, would buy nothing.
    if (SecondsLeft() > 0.0f && _inventory.HasEnough(ItemId::SkipTimeTicket, TicketsSpentPerClick)) {
        _inventory.Remove(ItemId::SkipTimeTicket, TicketsSpentPerClick, ResourceMovementSource::SkipCraftTime);
        Skip(_timeToSkipForTickets);
    }
}

void SkipTimeViewModelBase::Skip(int seconds)
{
    SkipTime(seconds);
    HandleVisibilityUpdate();
}

SkipCraftTimeViewModel::SkipCraftTimeViewModel(IModelsHolder& models, WorkshopId workshop)
    : SkipTimeViewModelBase(models,
        Make<CraftCompletionTimeProvider>(models.Get<CraftModel>().GetCraftingItem(workshop)),
        TermsOf(workshop, models.Get<SettingsModel>().Remote().GetAdSettings()))
    , _craft(models.Get<CraftModel>())
    , _workshop(workshop)
{
}

SkipTimeViewModelBase::Terms SkipCraftTimeViewModel::TermsOf(WorkshopId workshop, const AdSettings& ads)
{
    if (workshop == WorkshopId::Chimney) {
        return {AdPlacement::rew_SkipToolUpgradeTime, ads.GatheringToolUpgradeSkipTimeForAd(),
            ads.GatheringToolUpgradeSkipTimeForTicket()};
    }
    return {AdPlacement::rew_SkipCraftTime, ads.CraftSkipTimeForAd(), ads.CraftSkipTimeForTicket()};
}

void SkipCraftTimeViewModel::SkipTime(std::int64_t secondsToSkip)
{
    if (_craft) {
        _craft->SkipTime(_workshop, secondsToSkip);
    }
}

}
