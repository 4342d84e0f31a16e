#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {
class ScrollView;
}

namespace Orvo::UI {

class ButtonPressAnimation;

using UIButtonEvent = Engine::Event<>;

ENGINE_ENUM(UIButtonSoundEffect, SimpleClick, None);

/// The button of every window. It takes touches on its own rectangle, unless it is disabled.
///
///     _closeButton->OnClick.Subscribe(this, &WellWindow::Close);
class UIButton : public Engine::Widget, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    void Describe(Engine::Fields& fields) override;

    /// The finger lifted over the button, and the gesture was no scroll.
    UIButtonEvent OnClick;
    /// The finger went down.
    UIButtonEvent OnTap;
    UIButtonEvent OnDragged;
    /// A drag that was handed to the scroll view has ended.
    UIButtonEvent OnDragEnded;

    [[nodiscard]] bool IsPressed() const { return _isPressed; }
    /// Receives the drags that start on the button. Unless one is set, that is the nearest scroll view around it.
    void SetParentScrollRect(const Engine::Handle<Engine::ScrollView>& scrollRect) { _parentScrollRect = scrollRect; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent&) override { PlayBackwards(); }
    void OnPrepareDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    [[nodiscard]] Engine::ScrollView* ParentScrollRect() const;
    void PlayBackwards();

    Engine::Handle<Engine::SceneObject> _resizingTransform;
    Engine::Handle<Engine::ScrollView> _parentScrollRect;
    bool _ignoreClickIfThereWasADrag = false;
    UIButtonSoundEffect _soundEffect = UIButtonSoundEffect::SimpleClick;

    Engine::Ref<ButtonPressAnimation> _pressAnimation;
    bool _isResized = false;
    bool _isReverseResizingInProgress = false;
    bool _isDragInProgress = false;
    bool _wasAnyDrag = false;
    bool _isPressed = false;
};

}
