#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/expeditions/ExpeditionScenarioView.h"
#include "game/ui/expeditions/ExpeditionsTab.h"
#include "game/ui/expeditions/mines/StartAlienMinesView.h"
#include "game/ui/hud/resources/ResourcesPanelItemViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class SceneSwitchingModel;
class UIModel;
}

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Dustreach::UI {

class ResourcesPanelItemView;

/// The expedition tab: the player's energy and power, how far the location's expeditions have got, and their list.
class StartExpeditionViewModel final : public ViewModel {
public:
    explicit StartExpeditionViewModel(IModelsHolder& models);

    [[nodiscard]] const Ref<ResourcesPanelItemViewModel>& EnergyViewModel() const { return _energyViewModel; }
    [[nodiscard]] const std::string& CombatPowerValue() const { return _combatPowerValue; }
    [[nodiscard]] const std::string& ProgressBarText() const { return _progressBarText; }
    [[nodiscard]] float ProgressBarValue() const { return _progressBarValue; }
    [[nodiscard]] const std::vector<Ref<ExpeditionScenarioViewModel>>& ScenariosViewModels() const
    {
        return _scenariosViewModels;
    }

private:
    Ref<ResourcesPanelItemViewModel> _energyViewModel;
    std::string _combatPowerValue;
    std::string _progressBarText;
    float _progressBarValue = 0.0f;
    std::vector<Ref<ExpeditionScenarioViewModel>> _scenariosViewModels;
};

class StartExpeditionView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<StartExpeditionViewModel> viewModel, IReactivePropertyObserver& observer);
    /// Scrolls to the last row that can be played.
    void OnShowingCompleted();
    void ResetAnimation();

private:
    Handle<Text> _combatPowerLabel;
    Handle<ResourcesPanelItemView> _energyView;
    Handle<Text> _progressLabel;
    Handle<Image> _progressImage;
    Asset<Template> _scenarioViewPrototype;
    Handle<SceneObject> _scenariosHolder;
    ViewList<ExpeditionScenarioView> _instantiatedScenarioViews;
    Handle<ScrollView> _scrollRect;
    Ref<StartExpeditionViewModel> _viewModel;
    int _lastAvailableExpeditionIndex = 0;
    Tween _focusingAnimation;
};

class ExpeditionsWindowViewModel final : public ViewModel {
public:
    /// With `forceTab` the requested tab shows whatever the window would choose.
    ExpeditionsWindowViewModel(IModelsHolder& models, ExpeditionsTab tab, bool forceTab);

    /// From the mines' task on, or once the story is over.
    [[nodiscard]] bool IsAlienMinesAvailable() const { return _isAlienMinesAvailable; }
    [[nodiscard]] const IReactiveProperty<ExpeditionsTab>& Tab() const { return _tab; }
    /// False while a tab plays an animation that must not be interrupted, and once a run has begun to load: a tap in
    /// the frames before the screen is covered would start it again, on models that the switch is taking away.
    [[nodiscard]] const IReactiveProperty<bool>& IsInteractable() const { return _isInteractable; }
    [[nodiscard]] const Ref<StartExpeditionViewModel>& ExpeditionViewModel() const { return _expeditionViewModel; }
    [[nodiscard]] const Ref<StartAlienMinesViewModel>& AlienMinesViewModel() const { return _alienMinesViewModel; }

    void HandleCloseButtonClick();
    void HandleAlienMinesToggle();
    void HandleExpeditionToggle();

private:
    void UpdateInteractable();

    UIModel& _uiModel;
    SceneSwitchingModel& _sceneSwitchingModel;
    ReactiveProperty<ExpeditionsTab> _tab;
    ReactiveProperty<bool> _isInteractable{true};
    bool _isAnimating = false;
    bool _isAlienMinesAvailable = false;
    Ref<StartAlienMinesViewModel> _alienMinesViewModel;
    Ref<StartExpeditionViewModel> _expeditionViewModel;
};

class ExpeditionsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionsWindowViewModel> viewModel);
    void SetTab(ExpeditionsTab tab);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;
    void PlayTabAnimation();
    void ShowSide(bool isAlienMines);

    Handle<StartExpeditionView> _startExpeditionView;
    Handle<StartAlienMinesView> _startAlienMinesView;
    Handle<UIButton> _closeButton;
    Handle<UIButton> _backgroundCloseButton;
    Handle<SceneObject> _tabs;
    Handle<SceneObject> _alienMinesTabActiveState;
    Handle<UIButton> _alienMinesTabButton;
    Handle<SceneObject> _expeditionsTabActiveState;
    Handle<UIButton> _expeditionsTabButton;
    Handle<SceneObject> _inputBlocker;
    Handle<SceneObject> _alienMinesIcon;
    Handle<SceneObject> _alienMinesLockIcon;
    Ref<ExpeditionsWindowViewModel> _viewModel;
    ExpeditionsTab _tab = ExpeditionsTab::Unset;
};

}
