#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class UIFacadeModel;
class UIModel;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// A perk wants more crystals than the player has; the mines are where they come from.
class NotEnoughCrystalsWindowViewModel final : public ViewModel {
public:
    NotEnoughCrystalsWindowViewModel(UIFacadeModel& uiFacade, UIModel& ui)
        : _uiFacadeModel(uiFacade)
        , _uiModel(ui)
    {
    }

    /// Replaces everything above the root with the mines' tab.
    void HandleMinesButtonClicked();
    /// Back to the perks.
    void HandleBackButtonClicked();

private:
    UIFacadeModel& _uiFacadeModel;
    UIModel& _uiModel;
};

class NotEnoughCrystalsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<NotEnoughCrystalsWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIButton> _minesButton;
    Handle<UIButton> _backButton;
    Handle<UIButton> _backgroundBackButton;
    Ref<NotEnoughCrystalsWindowViewModel> _viewModel;
};

}
