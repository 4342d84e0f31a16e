#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class IModelsHolder;
class UIModel;
}

namespace Dustreach::UI {
class ProgressView;
class SkipTimeView;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Closes its window when the job is done.
class ISkipTimeWindowViewModel : public ViewModel {
public:
    /// Both are empty when there is no job.
    [[nodiscard]] const Ref<IProgressViewModel>& Progress() const { return _progress; }
    [[nodiscard]] const Ref<ISkipTimeViewModel>& SkipTimeViewModel() const { return _skipTime; }

    void HandleCloseButtonClick();

protected:
    explicit ISkipTimeWindowViewModel(IModelsHolder& models);

    Ref<IProgressViewModel> _progress;
    Ref<ISkipTimeViewModel> _skipTime;

private:
    UIModel& _ui;
};

class SkipCraftTimeWindowViewModel final : public ISkipTimeWindowViewModel {
public:
    SkipCraftTimeWindowViewModel(IModelsHolder& models, WorkshopId workshop);
};

class SkipTimeWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ISkipTimeWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<UIButton> _closeButton;
    Handle<ProgressView> _progressView;
    Handle<SkipTimeView> _skipTimeView;
    Ref<ISkipTimeWindowViewModel> _viewModel;
};

void ShowSkipCraftTimeWindow(IModelsHolder& models, WorkshopId workshop);

}
