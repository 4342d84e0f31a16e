#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/gameplay/world-ui/WorldSpaceUIEntity.h"

namespace Dustreach::UI {
class TwoFillersSlider;
}

namespace Dustreach::Gameplay {

class IHealth;

class HealthProgressBarViewModel : public ViewModel {
public:
    explicit HealthProgressBarViewModel(IHealth& health);

    [[nodiscard]] const IReactiveProperty<float>& HealthProgress() const { return _healthProgress; }

private:
    ReactiveProperty<float> _healthProgress;
};

/// A hit drops its main fill at once, and a trail drains after it. Destructibles use this kind itself.
class HealthProgressBarView : public WorldSpaceUIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<HealthProgressBarViewModel> viewModel);

protected:
    Handle<UI::TwoFillersSlider> _slider;

private:
    void Update() override;
    Tween PlayShowAnimation() override;
    Tween PlayHideAnimation() override;
    void UpdateHealth(float progress);

    float _secondaryBarUpdateDelay = 0.1f;
    float _nextSecondaryValueUpdateTime = 0.0f;
    Ref<HealthProgressBarViewModel> _viewModel;
};

// Kinds of their own, so that each has its own template.
class CharacterHealthProgressBarView final : public HealthProgressBarView {};
class EnemyHealthProgressBarView final : public HealthProgressBarView {};

}
