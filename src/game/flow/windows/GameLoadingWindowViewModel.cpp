/*
 * Carries the loading model's progress into a reactive property, and hands help clicks back to the
 * model.
 */
#include "game/flow/windows/GameLoadingWindowViewModel.h"

#include "game/flow/GameLoadingModel.h"
#include "sdk/Plexora.h"

namespace Dustreach {

GameLoadingWindowViewModel::GameLoadingWindowViewModel(GameLoadingModel& loadingModel)
    : _loadingModel(loadingModel)
{
    // Starts with the next change: progress reported before this point isn't fetched.
    _loadingModel.ProgressChanged.Subscribe(this, [this](float progress) { _currentProgress.SetValue(progress); });
}

std::string GameLoadingWindowViewModel::GameVersion() const
{
    return Plexora::Initialized() ? Plexora::Info().gameVersion : std::string();
}

void GameLoadingWindowViewModel::HandleHelpButtonClick() const
{
    _loadingModel.ShowHelpPage();
}

}
