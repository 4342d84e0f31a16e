#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach {
class IModelsHolder;
class TimeModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// How far a timed job has come, refreshed every frame.
class IProgressViewModel : public ViewModel {
public:
    IProgressViewModel(
        TimeModel& time, Ref<ICompletionTimeProvider> completion, float duration, Ref<CraftItemViewModel> result);

    [[nodiscard]] const Ref<CraftItemViewModel>& Result() const { return _result; }
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }
    [[nodiscard]] float SecondsLeft() const;

    /// It rests while its window is off the screen.
    void SetVisibility(bool isVisible) { _isVisible = isVisible; }

private:
    void Refresh();

    const TimeModel& _time;
    Ref<ICompletionTimeProvider> _completion;
    float _duration;
    Ref<CraftItemViewModel> _result;
    ReactiveProperty<float> _progress;
    ReactiveProperty<std::string> _timeLeft;
    bool _isVisible = true;
};

class CraftProgressViewModel final : public IProgressViewModel {
public:
    CraftProgressViewModel(IModelsHolder& models, const Ref<ICraftingItem>& batch);
};

/// A bar with the time left, and optionally what is being made.
class ProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IProgressViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<CraftItemView> _resultView;
    Handle<Image> _progressImage;
    Handle<Text> _timeLeftLabel;
    Ref<IProgressViewModel> _viewModel;
};

}
