#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/perks/PerksRowViewModel.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/perks/path: one tier's line through a row, with its perk's icon.
class PerksRowPathView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const PerksRowPathViewModel& path);
    [[nodiscard]] UIButton& Button() const { return *_button; }

private:
    Handle<UIButton> _button;
    Handle<Image> _progress;
    Handle<Image> _progressBackground;
    Handle<Image> _perkImage;
    Handle<SceneObject> _unlockedBackground;
    Handle<SceneObject> _checkmark;
    Handle<SceneObject> _exclamationSign;
};

/// ui/perks/row
class PerksRowView final : public Component {
public:
    static constexpr float Height = 300.0f;

    void Describe(Fields& fields) override;
    void Init(Ref<PerksRowViewModel> viewModel, IReactivePropertyObserver& observer);

    /// The list has taken it out of sight.
    Event<> BecameInvisible;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowPaths();
    void SetWater(float level);
    void AnimateWater(float level);

    std::map<PerkTierType, Handle<PerksRowPathView>> _paths;
    Handle<RectTransform> _water;
    Handle<CanvasGroup> _mark;
    Handle<SceneObject> _progressRoot;
    Handle<Text> _progressValue;
    /// The foot of the tree, its top, and what shows in water that fills a row.
    Handle<SceneObject> _bottomDecoration;
    Handle<SceneObject> _topDecoration;
    Handle<CanvasGroup> _sideDecorations;
    Tween _waterAnimation;
    Ref<PerksRowViewModel> _viewModel;
};

}
