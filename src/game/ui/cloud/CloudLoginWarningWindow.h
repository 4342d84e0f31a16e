#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class ICloudStorage;
class UIModel;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class CloudSaveWarningViewModel final : public ViewModel {
public:
    CloudSaveWarningViewModel(UIModel& ui, ICloudStorage& cloudStorage)
        : _ui(ui)
        , _cloudStorage(cloudStorage)
    {
    }

    /// A sign-in that works closes the window.
    void HandleCloudButtonClick();
    void HandleBackButtonClick();

private:
    UIModel& _ui;
    ICloudStorage& _cloudStorage;
};

/// Asks a player who bought something while signed out to sign in, so that the purchase is kept in the cloud.
class CloudLoginWarningWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CloudSaveWarningViewModel> viewModel) { _viewModel = std::move(viewModel); }

private:
    void OnCreate() override;

    Handle<UIButton> _cloudButton;
    Handle<UIButton> _backButton;
    Ref<CloudSaveWarningViewModel> _viewModel;
};

}
