#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/skip/SkipTimeViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class IModelsHolder;
class TimeModel;
class UIModel;
}

namespace Dustreach::UI {
class SkipTimeView;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// How far a job has come and the ways to hurry it. Closes its window when the job is done, or when there is none.
class ISkipTimeWindowViewModel : public ViewModel {
public:
    /// Empty when there is no job.
    [[nodiscard]] const Ref<ISkipTimeViewModel>& SkipTimeViewModel() const { return _skipTimeViewModel; }
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }

    void HandleCloseButtonClick();

protected:
    explicit ISkipTimeWindowViewModel(IModelsHolder& models);

    /// A subclass that finds its job hands it over; `duration` is the whole job's, in seconds.
    void Follow(Ref<ICompletionTimeProvider> completion, float duration, Ref<ISkipTimeViewModel> skipTimeViewModel);

private:
    void Update();
    [[nodiscard]] float SecondsLeft() const;

    UIModel& _ui;
    const TimeModel& _time;
    Ref<ICompletionTimeProvider> _completion;
    float _totalDuration = 0.0f;
    ReactiveProperty<float> _progress;
    ReactiveProperty<std::string> _timeLeft;
    Ref<ISkipTimeViewModel> _skipTimeViewModel;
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
    Handle<Image> _progressImage;
    Handle<Text> _timeLeftLabel;
    Handle<SkipTimeView> _skipTimeView;
    Ref<ISkipTimeWindowViewModel> _viewModel;
};

void ShowSkipCraftTimeWindow(IModelsHolder& models, WorkshopId workshop);

}
