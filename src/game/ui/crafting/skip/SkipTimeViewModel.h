#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/common/PriceView.h"
#include "game/ui/crafting/parts/RewardedVideo.h"
#include "game/ui/crafting/skip/ISkipTimeViewModel.h"

namespace Dustreach {
class AdSettings;
class CraftModel;
class IModelsHolder;
class InventoryModel;
class TimeModel;
}

namespace Dustreach::UI {

/// Shortens a timed job for a video or a ticket.
class SkipTimeViewModelBase : public ISkipTimeViewModel {
public:
    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    [[nodiscard]] const IReactiveProperty<std::string>& SkipForAdText() const override { return _skipForAdText; }
    [[nodiscard]] const IReactiveProperty<std::string>& SkipForTicketsText() const override
    {
        return _skipForTicketsText;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsAdLoadingVisible() const override { return _video.IsLoading(); }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipForTicketsVisible() const override
    {
        return _isSkipForTicketsVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipForAdVisible() const override { return _isSkipForAdVisible; }
    [[nodiscard]] const Ref<PriceViewModel>& SkipForTicketsPriceViewModel() const override { return _price; }

    void HandleWatchAdButtonClick() override;
    void HandleVisibilityUpdate() override;
    void Dispose() override;

protected:
    /// In seconds, of which fractions are dropped.
    struct Terms {
        AdPlacement placement;
        float timeToSkipForAd;
        float timeToSkipForTickets;
    };

    SkipTimeViewModelBase(IModelsHolder& models, Ref<ICompletionTimeProvider> completion, Terms terms);

    virtual void SkipTime(std::int64_t secondsToSkip) = 0;

private:
    static constexpr int TicketsSpentPerClick = 1;

    [[nodiscard]] float SecondsLeft() const;
    void UpdateButtons();
    void PayTicket();
    void Skip(int seconds);

    const AdSettings& _ads;
    InventoryModel& _inventory;
    TimeModel& _time;
    Ref<ICompletionTimeProvider> _completion;
    RewardedVideo _video;
    int _timeToSkipForAd;
    int _timeToSkipForTickets;
    Ref<PriceViewModel> _price;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<std::string> _skipForAdText;
    ReactiveProperty<std::string> _skipForTicketsText;
    ReactiveProperty<bool> _isSkipForTicketsVisible;
    ReactiveProperty<bool> _isSkipForAdVisible;
};

class SkipCraftTimeViewModel final : public SkipTimeViewModelBase {
public:
    /// For the batch that the workshop holds now.
    SkipCraftTimeViewModel(IModelsHolder& models, WorkshopId workshop);

private:
    [[nodiscard]] static Terms TermsOf(WorkshopId workshop, const AdSettings& ads);
    void SkipTime(std::int64_t secondsToSkip) override;

    Handle<CraftModel> _craft;
    WorkshopId _workshop;
};

}
