/*
 * Shows the cloud save and the local save for comparison and passes the player's choice to the
 * conflict's callback. The local save is taken at one tap; the cloud save first leads to a
 * confirmation page. Both ways end in `Choose`, which lets one choice through, hides the window
 * and then reports it. `Init` must run before the buttons are used, since they go through the view
 * model.
 */
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"

#include "engine/widgets/Text.h"
#include "game/models/UIModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

/// Locations count from 0, episodes from 1.
std::string EpisodeText(int locationId)
{
    // Location 0 gives "Episode 1" and location 4 gives "Episode 5".
    return fmt::format("Episode {0}", locationId + 1);
}

}

CloudSaveConflictResolveViewModel::CloudSaveConflictResolveViewModel(
    UIModel& ui, std::shared_ptr<ICloudConflictData> conflict)
    : _ui(ui)
    , _conflict(std::move(conflict))
{
}

void CloudSaveConflictResolveViewModel::HandleCloudConfirmButtonClick()
{
    Choose(true);
}

void CloudSaveConflictResolveViewModel::HandleLocalSaveButtonClick()
{
    Choose(false);
}

void CloudSaveConflictResolveViewModel::Choose(bool cloudChosen)
{
    // A second tap while the window goes would apply a save twice.
    if (std::exchange(_hasChosen, true)) {
        return;
    }
    _ui.HideWindow<CloudSaveConflictResolveWindow>();
    // The conflict may carry no callback; the window is then just hidden. True means the cloud
    // save.
    if (const std::function<void(bool)>& chosen = _conflict->CloudChosen()) {
        chosen(cloudChosen);
    }
}

void CloudSaveConflictResolveWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("conflictContainer", _conflictContainer);
    fields.Add("cloudChooseButton", _cloudChooseButton);
    fields.Add("cloudRecommendedButton", _cloudRecommendedButton);
    fields.Add("cloudPlayTime", _cloudPlayTime);
    fields.Add("cloudEpisodeText", _cloudEpisodeText);
    fields.Add("localChooseButton", _localChooseButton);
    fields.Add("localRecommendedButton", _localRecommendedButton);
    fields.Add("localPlayTimeText", _localPlayTimeText);
    fields.Add("localEpisodeText", _localEpisodeText);
    fields.Add("confirmChoiceContainer", _confirmChoiceContainer);
    fields.Add("confirmButton", _confirmButton);
    fields.Add("cancelButton", _cancelButton);
}

void CloudSaveConflictResolveWindow::OnCreate()
{
    UIEntity::OnCreate();
    _cloudChooseButton->OnClick.Subscribe(this, [this] { ShowConfirmation(true); });
    _localChooseButton->OnClick.Subscribe(this, [this] { _viewModel->HandleLocalSaveButtonClick(); });
    // Only the cloud button opens the confirmation page, so confirming can only mean the cloud
    // save.
    _confirmButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloudConfirmButtonClick(); });
    _cancelButton->OnClick.Subscribe(this, [this] { ShowConfirmation(false); });
}

void CloudSaveConflictResolveWindow::Init(Ref<CloudSaveConflictResolveViewModel> viewModel)
{
    // Sets `_viewModel`, which the lines below read, so it has to come first.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _localPlayTimeText->SetText(_viewModel->LocalSavePlayTime());
    _cloudPlayTime->SetText(_viewModel->CloudSavePlayTime());
    // One flag drives both marks, so exactly one save is shown as recommended.
    _localRecommendedButton->SetActive(_viewModel->IsLocalRecommended());
    _cloudRecommendedButton->SetActive(!_viewModel->IsLocalRecommended());
    _cloudEpisodeText->SetText(EpisodeText(_viewModel->CloudLocationId()));
    _localEpisodeText->SetText(EpisodeText(_viewModel->LocalLocationId()));
    // A window opened again starts at the comparison and not at a confirmation left open.
    ShowConfirmation(false);
}

void CloudSaveConflictResolveWindow::ShowConfirmation(bool isShown)
{
    _conflictContainer->SetActive(!isShown);
    _confirmChoiceContainer->SetActive(isShown);
}

}
