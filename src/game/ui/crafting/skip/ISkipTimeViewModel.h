#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

#include <string>

namespace Dustreach::UI {
class PriceViewModel;
}

namespace Dustreach::UI {

/// What the skip buttons of a timed job show, and what their taps do: a video skips one stretch, a ticket another.
class ISkipTimeViewModel : public ViewModel {
public:
    [[nodiscard]] virtual const IReactiveProperty<bool>& IsVisible() const = 0;
    [[nodiscard]] virtual const IReactiveProperty<std::string>& SkipForAdText() const = 0;
    [[nodiscard]] virtual const IReactiveProperty<std::string>& SkipForTicketsText() const = 0;
    [[nodiscard]] virtual const IReactiveProperty<bool>& IsAdLoadingVisible() const = 0;
    [[nodiscard]] virtual const IReactiveProperty<bool>& IsSkipForTicketsVisible() const = 0;
    [[nodiscard]] virtual const IReactiveProperty<bool>& IsSkipForAdVisible() const = 0;
    [[nodiscard]] virtual const Ref<PriceViewModel>& SkipForTicketsPriceViewModel() const = 0;

    virtual void HandleWatchAdButtonClick() = 0;
    /// Looks at the time left at once, rather than at the next whole second.
    virtual void HandleVisibilityUpdate() = 0;
};

}
