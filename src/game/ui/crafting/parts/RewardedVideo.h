#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/bridges/AdPlacement.h"

namespace Dustreach {
class PlexoraModel;
}

namespace Dustreach::UI {

/// The video behind one button, and whether it is still loading.
class RewardedVideo final : public ViewModel {
public:
    RewardedVideo(PlexoraModel& plexora, AdPlacement placement);

    [[nodiscard]] const IReactiveProperty<bool>& IsLoading() const { return _isLoading; }
    /// Does nothing while there is no video. The caller is kept until it has paid, even if its window closes.
    void Show(Object* caller, std::function<void()> pay);

private:
    PlexoraModel& _plexora;
    AdPlacement _placement;
    ReactiveProperty<bool> _isLoading;
};

}
