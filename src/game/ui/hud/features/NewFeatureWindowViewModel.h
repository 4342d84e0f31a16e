#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/ui/hud/features/NewFeatureButtonSettings.h"

namespace Dustreach {
class IModelsHolder;
struct CompanionSetting;
}

namespace Dustreach::UI {

/// An announcement. While it is up the game is paused, and the camera's visit to the new task waits.
class NewFeatureWindowViewModel final : public ViewModel {
public:
    static constexpr std::string_view FeatureInformation =
        "You have unlocked <color=#FFC117>a new</color> gameplay feature";
    static constexpr std::string_view CompanionInformation =
        "You have a new <color=#FFC117>Companion</color> at your camp";

    /// What the middle of the window shows: a companion's card, the button that the player will look for, or a picture.
    enum class Card { Companion, Button, Picture };

    NewFeatureWindowViewModel(IModelsHolder& models, const CompanionSetting& companion, bool isNew);
    /// With an action, OK runs it in place of closing the window.
    NewFeatureWindowViewModel(
        IModelsHolder& models, const NewFeatureButtonSetting& feature, Card card, std::function<void()> okAction = {});

    [[nodiscard]] Card GetCard() const { return _card; }
    [[nodiscard]] std::string_view TopInformation() const;
    [[nodiscard]] const std::string& TopTitle() const;
    [[nodiscard]] const std::string& BottomInformation() const;
    /// Null unless the card is the companion's.
    [[nodiscard]] const CompanionSetting* Companion() const { return _companion; }
    [[nodiscard]] bool IsCompanionNew() const { return _isCompanionNew; }
    /// Empty on a companion's card; the picture is the logo.
    [[nodiscard]] Asset<Sprite> FeatureButtonBackground() const;
    [[nodiscard]] Asset<Sprite> FeatureButtonLogo() const;

    void HandleOkButtonPressed();
    void HandleShowingCompleted();
    void HandleHidingStarted();

private:
    explicit NewFeatureWindowViewModel(IModelsHolder& models);

    IModelsHolder& _models;
    Card _card = Card::Button;
    const CompanionSetting* _companion = nullptr;
    bool _isCompanionNew = false;
    const NewFeatureButtonSetting* _feature = nullptr;
    std::function<void()> _okAction;
};

}
