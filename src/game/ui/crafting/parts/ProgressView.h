#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/CraftingItem.h"

namespace Dustreach {
class IModelsHolder;
class SettingsModel;
class TimeModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// A batch's whole time, in seconds: its recipe's time for one, times its count.
[[nodiscard]] float DurationOf(const ICraftingItem& batch, const SettingsModel& settings);
/// Writes how far a job of `duration` seconds has come with `secondsLeft` to go, and the time left as it is shown.
void ShowTimeLeft(
    float secondsLeft, float duration, ReactiveProperty<float>& progress, ReactiveProperty<std::string>& timeLeft);
/// The same for a running batch; true when enough of its time is left for a skip to be offered.
bool ShowTimeLeft(const TimeModel& time, const SettingsModel& settings, const ICraftingItem& batch,
    ReactiveProperty<float>& progress, ReactiveProperty<std::string>& timeLeft);

/// How far a timed job has come, refreshed every frame, and what it makes.
class IProgressViewModel : public ViewModel {
public:
    struct Look {
        Asset<Sprite> objectIcon;
        Asset<Sprite> tierSprite;
        bool showTierIcon = false;
        std::string countText;
    };

    IProgressViewModel(TimeModel& time, Ref<ICompletionTimeProvider> completion, float duration, Look look);

    [[nodiscard]] const Asset<Sprite>& ObjectIcon() const { return _look.objectIcon; }
    [[nodiscard]] const Asset<Sprite>& TierSprite() const { return _look.tierSprite; }
    [[nodiscard]] bool ShowTierIcon() const { return _look.showTierIcon; }
    [[nodiscard]] const std::string& CountText() const { return _look.countText; }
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
    Look _look;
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
    Handle<Image> _objectIcon;
    Handle<Image> _tierIcon;
    Handle<Image> _progressImage;
    Handle<Text> _timeLeftLabel;
    Handle<Text> _countLabel;
    Ref<IProgressViewModel> _viewModel;
};

}
