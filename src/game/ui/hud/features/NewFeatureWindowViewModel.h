#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/ui/hud/features/NewFeatureButtonSettings.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {

/// An announcement. While it is up the game is paused, and the camera's visit to the new task waits.
class NewFeatureWindowViewModel final : public ViewModel {
public:
    static constexpr std::string_view TopInformation =
        "You have unlocked <color=#FFC117>a new</color> gameplay feature";

    NewFeatureWindowViewModel(IModelsHolder& models, const NewFeatureButtonSetting& feature);

    [[nodiscard]] const NewFeatureButtonSetting& Feature() const { return _feature; }

    void HandleOkButtonPressed();
    void HandleShowingCompleted();
    void HandleHidingStarted();

private:
    IModelsHolder& _models;
    const NewFeatureButtonSetting& _feature;
};

}
