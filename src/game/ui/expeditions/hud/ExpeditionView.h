#pragma once

#include "audio/SoundEffect.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/RectTransform.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {
class IInteractable;
}

namespace Orvo::UI {
class ClickablePanel;
}

namespace Engine {
class Image;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ClickablePanelAnimation;

/// The HUD's way into expeditions in a location, and out of a run once it is won; and, once the story is done, the
/// word that the mines remain.
class ExpeditionViewModel final : public ViewModel {
public:
    /// From a run's completion to its results.
    static constexpr float LeaveDelay = 3.0f;

    explicit ExpeditionViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<bool>& ExpeditionButtonIsVisible() const
    {
        return _expeditionButtonIsVisible;
    }
    /// Whether the leave button may come up here, once the run is won.
    [[nodiscard]] bool LeaveExpeditionButtonCanBeVisible() const { return _leaveExpeditionButtonCanBeVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsNew() const { return _isNew; }
    /// The button then shows the mines beside the map.
    [[nodiscard]] const IReactiveProperty<bool>& IsAlienMineAvailable() const { return _isAlienMineAvailable; }
    [[nodiscard]] const IReactiveProperty<bool>& IsAllTasksCompletedViewVisible() const
    {
        return _isAllTasksCompletedViewVisible;
    }
    [[nodiscard]] float AllTasksCompletedViewVisibilityDuration() const
    {
        return _allTasksCompletedViewVisibilityDuration;
    }
    /// The seconds that the leave button takes to come up; set when it is to start.
    [[nodiscard]] const IReactiveProperty<float>& ShowLeaveExpeditionDelayAnimation() const
    {
        return _showLeaveExpeditionDelayAnimation;
    }

    void HandleExpeditionButtonClick();
    void HandleMinesButtonClick();
    void HandleLeaveExpeditionButtonClick();

private:
    void UpdateVisibility();
    void UpdateNewBadge();
    void UpdateAllTasksCompletedViewVisibility(bool onComingSoonTrigger);
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnExpeditionsCompleted();

    IModelsHolder& _models;
    ReactiveProperty<bool> _expeditionButtonIsVisible;
    ReactiveProperty<bool> _isNew;
    ReactiveProperty<float> _showLeaveExpeditionDelayAnimation;
    ReactiveProperty<bool> _isAlienMineAvailable;
    ReactiveProperty<bool> _isAllTasksCompletedViewVisible;
    bool _leaveExpeditionButtonCanBeVisible = false;
    float _allTasksCompletedViewVisibilityDuration;
    /// Since the game was launched; the first is the HUD of the start.
    int _showsCount;
};

/// ui/hud/expedition: the expeditions button with its badge, or a run's leave button, which fills its circle first.
class ExpeditionView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void OnDisable() override;
    void PlayLeaveAnimation(float seconds);
    void ShowAllTasksCompleted(bool isVisible);

    Handle<SceneObject> _newBadge;
    Handle<UIButton> _expeditionButton;
    Asset<SoundEffect> _tickSoundEffect;
    Handle<SceneObject> _onlyExpeditionStateObj;
    Handle<SceneObject> _expeditionAndMineStateObj;
    Handle<ClickablePanel> _allTasksCompletedView;
    Handle<ClickablePanelAnimation> _allTasksCompletedAnimation;
    Handle<RectTransform> _leaveAnimationRect;
    Handle<RectTransform> _leaveTickRect;
    Handle<Image> _leaveAnimationCircle;
    Handle<UIButton> _leaveExpeditionButton;
    Ref<ExpeditionViewModel> _viewModel;
    Tween _leaveDurationSequence;
};

}
