#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

/// Where a toast's text starts, if not in the middle of the screen.
struct FloatingTextPosition {
    /// A local or an anchored position of the text, or a point in the world over which it stands.
    enum class Space { Anchored, Local, World };

    Vec3 point{0.0f};
    Space space = Space::Anchored;
};

class FloatingTextPanelViewModel final : public ViewModel {
public:
    FloatingTextPanelViewModel(UIModel& ui, std::string text, std::optional<FloatingTextPosition> position = {});

    [[nodiscard]] const IReactiveProperty<std::string>& UpdatedTextInformation() const { return _text; }
    void SetTextPosition(RectTransform& label) const;
    void CompleteAnimation(UIEntity& panel);

private:
    UIModel& _ui;
    ReactiveProperty<std::string> _text;
    std::optional<FloatingTextPosition> _position;
};

/// The toast: a line that pops in, rises, fades and closes itself.
class FloatingTextPanel final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<FloatingTextPanelViewModel> viewModel);
    /// The choice of clock stays for later toasts of this panel.
    void Init(Ref<FloatingTextPanelViewModel> viewModel, bool useUnscaledTime);

private:
    void OnCreate() override;
    void OnDisable() override;
    void Play(const std::string& text);

    Handle<RectTransform> _panelRect;
    Handle<CanvasGroup> _canvasGroup;
    /// What a custom position moves: the text with its backing.
    Handle<RectTransform> _label;
    Handle<Text> _informationText;
    bool _useUnscaledTime = false;

    Vec2 _labelHome{0.0f};
    Tween _sequence;
    Ref<FloatingTextPanelViewModel> _viewModel;
};

/// Shows a toast in the middle of the screen.
void ShowFloatingText(UIModel& ui, std::string text);
/// The toast of a price that what is held falls short of: "Not enough coins!".
void ShowNotEnough(UIModel& ui, std::string pluralName);

}
