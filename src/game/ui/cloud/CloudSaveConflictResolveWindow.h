#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/bridges/cloud/CloudConflictData.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Text;
}

namespace Dustreach {
class UIModel;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The player's choice between the save on this device and the one in the cloud, which disagree after a sign-in.
class CloudSaveConflictResolveViewModel final : public ViewModel {
public:
    CloudSaveConflictResolveViewModel(UIModel& ui, std::shared_ptr<ICloudConflictData> conflict);

    [[nodiscard]] std::string LocalSavePlayTime() const { return _conflict->LocalSavePlayTime(); }
    [[nodiscard]] std::string CloudSavePlayTime() const { return _conflict->CloudSavePlayTime(); }
    [[nodiscard]] bool IsLocalRecommended() const { return _conflict->IsLocalRecommended(); }
    /// From 0, the first location of the story.
    [[nodiscard]] int LocalLocationId() const { return _conflict->LocalLocationId(); }
    [[nodiscard]] int CloudLocationId() const { return _conflict->CloudLocationId(); }

    /// Each closes the window first; only the first choice counts.
    void HandleCloudConfirmButtonClick();
    void HandleLocalSaveButtonClick();

private:
    void Choose(bool cloudChosen);

    UIModel& _ui;
    std::shared_ptr<ICloudConflictData> _conflict;
    bool _hasChosen = false;
};

/// Two pages: both saves side by side, and the question whether to really take the cloud's.
class CloudSaveConflictResolveWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CloudSaveConflictResolveViewModel> viewModel);

private:
    void OnCreate() override;
    void ShowConfirmation(bool isShown);

    Handle<SceneObject> _conflictContainer;
    Handle<UIButton> _cloudChooseButton;
    Handle<SceneObject> _cloudRecommendedButton;
    Handle<Text> _cloudPlayTime;
    Handle<Text> _cloudEpisodeText;
    Handle<UIButton> _localChooseButton;
    Handle<SceneObject> _localRecommendedButton;
    Handle<Text> _localPlayTimeText;
    Handle<Text> _localEpisodeText;
    Handle<SceneObject> _confirmChoiceContainer;
    Handle<UIButton> _confirmButton;
    Handle<UIButton> _cancelButton;
    Ref<CloudSaveConflictResolveViewModel> _viewModel;
};

}
