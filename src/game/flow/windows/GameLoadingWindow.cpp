/*
 * Shows the load's progress, the game version and a help button, and can be on screen before
 * `Init` binds it to a view model. Until then the bar is empty, the label blank, and a click on
 * help does nothing.
 */
#include "game/flow/windows/GameLoadingWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/flow/windows/GameLoadingWindowViewModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

void GameLoadingWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("progressImage", _progressImage);
    fields.Add("gameVersionLabel", _gameVersionLabel);
    fields.Add("helpButton", _helpButton);
}

void GameLoadingWindow::Init(Ref<GameLoadingWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, viewModel, this);
    Subscribe(_viewModel->CurrentProgress(), this, [this](float progress) { _progressImage->SetFillAmount(progress); });
}

void GameLoadingWindow::OnEnable()
{
    _progressImage->SetFillAmount(0.0f);
    _gameVersionLabel->SetText({});
    _helpButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleHelpButtonClick();
        }
    });
}

void GameLoadingWindow::OnDisable()
{
    _helpButton->OnClick.Unsubscribe(this);
}

void GameLoadingWindow::Update()
{
    // Asked for every frame, because the version is a plain string that can still be empty when
    // the window is bound.
    if (_viewModel) {
        _gameVersionLabel->SetText(_viewModel->GameVersion());
    }
}

}
