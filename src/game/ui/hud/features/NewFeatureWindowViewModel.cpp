/*
 * Holds the content of one announcement and holds back the game around it. The constructor used
 * decides whether it describes a companion or a feature, and the text getters choose by whether a
 * companion is set. Automatic task targets are off from construction until hiding starts, and the
 * game is paused from the end of the showing until then.
 */
#include "game/ui/hud/features/NewFeatureWindowViewModel.h"

#include "game/flow/Game.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/features/NewFeatureWindow.h"
#include "game/world/props/CompanionsSettings.h"

namespace Dustreach::UI {

NewFeatureWindowViewModel::NewFeatureWindowViewModel(IModelsHolder& models)
    : _models(models)
{
    models.Get<Gameplay::GameplaySessionModel>().EnableAutoShowTaskTarget(false);
}

NewFeatureWindowViewModel::NewFeatureWindowViewModel(
    IModelsHolder& models, const CompanionSetting& companion, bool isNew)
    : NewFeatureWindowViewModel(models)
{
    _card = Card::Companion;
    // Only the address is kept, so the settings must outlive this view model; the same goes for
    // _feature.
    _companion = &companion;
    _isCompanionNew = isNew;
}

NewFeatureWindowViewModel::NewFeatureWindowViewModel(
    IModelsHolder& models, const NewFeatureButtonSetting& feature, Card card, std::function<void()> okAction)
    : NewFeatureWindowViewModel(models)
{
    _card = card;
    _feature = &feature;
    _okAction = std::move(okAction);
}

std::string_view NewFeatureWindowViewModel::TopInformation() const
{
    return _companion ? CompanionInformation : FeatureInformation;
}

const std::string& NewFeatureWindowViewModel::TopTitle() const
{
    return _companion ? _companion->title : _feature->title;
}

const std::string& NewFeatureWindowViewModel::BottomInformation() const
{
    return _companion ? _companion->quote : _feature->details;
}

Asset<Sprite> NewFeatureWindowViewModel::FeatureButtonBackground() const
{
    return _feature ? _feature->background.Get() : Asset<Sprite>();
}

Asset<Sprite> NewFeatureWindowViewModel::FeatureButtonLogo() const
{
    return _feature ? _feature->logo.Get() : Asset<Sprite>();
}

void NewFeatureWindowViewModel::HandleOkButtonPressed()
{
    // An action takes over entirely, closing included.
    if (_okAction) {
        _okAction();
    } else {
        _models.Get<UIModel>().HideWindow<NewFeatureWindow>();
    }
}

void NewFeatureWindowViewModel::HandleShowingCompleted()
{
    Game::Pause(true);
}

void NewFeatureWindowViewModel::HandleHidingStarted()
{
    // Find and a null test, because the session may be gone by the time the window hides.
    if (auto* session = _models.Find<Gameplay::GameplaySessionModel>()) {
        session->EnableAutoShowTaskTarget(true);
    }
    // Outside the test, so that the game resumes even without a session.
    Game::Pause(false);
}

}
