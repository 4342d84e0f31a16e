#include "game/ui/hud/features/NewFeatureWindowViewModel.h"

#include "game/flow/Game.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/features/NewFeatureWindow.h"

namespace Dustreach::UI {

NewFeatureWindowViewModel::NewFeatureWindowViewModel(IModelsHolder& models, const NewFeatureButtonSetting& feature)
    : _models(models)
    , _feature(feature)
{
    models.Get<Gameplay::GameplaySessionModel>().EnableAutoShowTaskTarget(false);
}

void NewFeatureWindowViewModel::HandleOkButtonPressed()
{
    _models.Get<UIModel>().HideWindow<NewFeatureWindow>();
}

void NewFeatureWindowViewModel::HandleShowingCompleted()
{
    Game::Pause(true);
}

void NewFeatureWindowViewModel::HandleHidingStarted()
{
    if (auto* session = _models.Find<Gameplay::GameplaySessionModel>()) {
        session->EnableAutoShowTaskTarget(true);
    }
    Game::Pause(false);
}

}
