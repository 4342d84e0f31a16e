/*
 * Declares the components of one resource counter: the counter itself, its burst effect and its
 * regeneration timer, with the counter passing view models and colour down to the other two.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/resources/ResourcesPanelItemViewModel.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The flip-book burst behind a counter's icon.
class ResourcePanelItemEffect final : public Component {
public:
    static constexpr float SpriteDisplayTime = 0.025f;
    static constexpr float InitialAlpha = 0.65f;

    void Describe(Fields& fields) override;
    void Init(Color color);
    void Play();

private:
    Handle<Image> _image;
    std::vector<Asset<Sprite>> _frames;
    // Only its red, green and blue count: Play puts InitialAlpha in place of its alpha.
    Color _color;
    Tween _flipBook;
};

// Shows the time left while a unit is on its way, and the _full object in its place when none is.
class RegenerationTimerView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<RegenerationTimerViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _icon;
    Handle<Text> _additionLabel;
    Handle<Text> _timerLabel;
    Handle<SceneObject> _timer;
    Handle<SceneObject> _full;
    Ref<RegenerationTimerViewModel> _viewModel;
};

// One cell of a resources panel. Init must run before Id, which reads the view model without a
// check.
class ResourcesPanelItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ResourcesPanelItemViewModel> viewModel, IReactivePropertyObserver& observer);

    [[nodiscard]] ItemId Id() const { return _viewModel->Id(); }
    [[nodiscard]] RectTransform& IconRect() const;

private:
    void OnCreate() override;

    Handle<Image> _icon;
    Handle<Text> _amountLabel;
    Handle<ResourcePanelItemEffect> _effect;
    // Optional in the layout; where present, it is active only for items whose view model has a
    // timer.
    Handle<RegenerationTimerView> _timerView;
    /// On the currencies' counters.
    Handle<UIButton> _button;
    Ref<ResourcesPanelItemViewModel> _viewModel;
};

}
