#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/common/PriceView.h"
#include "game/ui/crafting/skip/ISkipTimeViewModel.h"

namespace Dustreach {
class AdSettings;
class CraftModel;
class IModelsHolder;
class InventoryModel;
class PlexoraModel;
class TimeModel;
class UIFacadeModel;
}

namespace Dustreach::UI {

/// Shortens a timed job for a video or a ticket. A subclass says which video, how far each way skips, and what a skip
/// does; it calls `UpdateDescriptionText` and `SetupLoadingVisibility` at the end of its construction.
class SkipTimeViewModelBase : public ISkipTimeViewModel {
public:
    static constexpr int TicketsSpentPerClick = 1;
    static constexpr const char* SkipDescription = "SKIP <color=#0FEB7D>{0:g}m</color>";
    static constexpr const char* SkipDescriptionWithNoTime = "SKIP NOW";

    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    [[nodiscard]] const IReactiveProperty<std::string>& SkipForAdText() const override { return _skipForAdText; }
    [[nodiscard]] const IReactiveProperty<std::string>& SkipForTicketsText() const override
    {
        return _skipForTicketsText;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsAdLoadingVisible() const override { return _isAdLoadingVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipForTicketsVisible() const override
    {
        return _isSkipForTicketsVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipForAdVisible() const override { return _isSkipForAdVisible; }
    [[nodiscard]] const Ref<PriceViewModel>& SkipForTicketsPriceViewModel() const override
    {
        return _skipForTicketsPriceViewModel;
    }

    void HandleWatchAdButtonClick() override;
    void HandleVisibilityUpdate() override;

protected:
    SkipTimeViewModelBase(IModelsHolder& models, Ref<ICompletionTimeProvider> completionTimeProvider);

    /// The video of the video button.
    [[nodiscard]] virtual AdPlacement GetAdPlacement() const = 0;
    /// Seconds that one video skips.
    [[nodiscard]] virtual int TimeToSkipForAd() const = 0;
    /// Seconds that one ticket skips.
    [[nodiscard]] virtual int TimeToSkipForTickets() const = 0;
    virtual void SkipTime(std::int64_t secondsToSkip) = 0;

    /// Writes both buttons' texts for the time left.
    void UpdateDescriptionText();
    /// Shows the video button as loading while its video is not ready.
    void SetupLoadingVisibility();

private:
    [[nodiscard]] float SecondsLeft() const;
    void UpdateVisibility();
    void UpdateButtons();
    void PayTicket();

    PlexoraModel& _plexoraModel;
    const AdSettings& _ads;
    InventoryModel& _inventoryModel;
    /// Opens the shop's tickets for a player who has none.
    UIFacadeModel& _facade;
    TimeModel& _timeModel;
    Ref<ICompletionTimeProvider> _completionTimeProvider;
    ReactiveProperty<std::string> _skipForAdText;
    ReactiveProperty<std::string> _skipForTicketsText;
    ReactiveProperty<bool> _isAdLoadingVisible;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isSkipForTicketsVisible;
    ReactiveProperty<bool> _isSkipForAdVisible;
    Ref<PriceViewModel> _skipForTicketsPriceViewModel;
    std::string _skipForAdDescription;
    std::string _skipForTicketsDescription;
};

class SkipCraftTimeViewModel final : public SkipTimeViewModelBase {
public:
    /// For the batch that the workshop holds now.
    SkipCraftTimeViewModel(IModelsHolder& models, WorkshopId workshop);

private:
    [[nodiscard]] AdPlacement GetAdPlacement() const override;
    [[nodiscard]] int TimeToSkipForAd() const override { return _timeToSkipForAd; }
    [[nodiscard]] int TimeToSkipForTickets() const override { return _timeToSkipForTickets; }
    void SkipTime(std::int64_t secondsToSkip) override;

    Handle<CraftModel> _craftModel;
    WorkshopId _workshopId;
    int _timeToSkipForAd;
    int _timeToSkipForTickets;
};

}
