/*
 * Stands between `GameLoadingModel` and the loading window, which takes progress and version from
 * it and sends help clicks through it.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {

class GameLoadingModel;

class GameLoadingWindowViewModel final : public ViewModel {
public:
    explicit GameLoadingWindowViewModel(GameLoadingModel& loadingModel);

    /// Empty until the SDK has started.
    [[nodiscard]] std::string GameVersion() const;
    [[nodiscard]] const IReactiveProperty<float>& CurrentProgress() const { return _currentProgress; }
    void HandleHelpButtonClick() const;

private:
    // Held by reference, so the model must outlive this object's use of it.
    GameLoadingModel& _loadingModel;
    ReactiveProperty<float> _currentProgress;
};

}
