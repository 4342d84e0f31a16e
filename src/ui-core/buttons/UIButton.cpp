/*
 * Turns pointer events into `OnTap`, `OnClick` and drag signals, with a shrink while pressed, and
 * passes drags on to an enabled scroll view around the button. `_isResized` lasts from the press
 * until the spring back has finished, and `_isReverseResizingInProgress` covers the spring back
 * itself. Enabling clears both, since a disable may cut the animation short.
 */
#include "ui-core/buttons/UIButton.h"

#include "audio/Sounds.h"
#include "engine/widgets/ScrollView.h"
#include "ui-core/buttons/ButtonPressAnimation.h"

namespace Orvo::UI {

using namespace Engine;

void UIButton::Describe(Fields& fields)
{
    fields.Optional("resizingTransform", _resizingTransform);
    fields.Optional("parentScrollRect", _parentScrollRect);
    fields.Optional("ignoreClickIfThereWasADrag", _ignoreClickIfThereWasADrag);
    fields.Optional("soundEffect", _soundEffect);
}

void UIButton::OnCreate()
{
    if (_resizingTransform) {
        _pressAnimation = Make<ButtonPressAnimation>(*_resizingTransform);
    }
}

void UIButton::OnEnable()
{
    _isResized = false;
    _isReverseResizingInProgress = false;
    _isDragInProgress = false;
}

// A disabled button hears no release, so whatever the finger had begun is ended here.
void UIButton::OnDisable()
{
    _isPressed = false;
    if (_isResized && _pressAnimation) {
        _pressAnimation->Reset();
    }
    if (ScrollView* scrollRect = _isDragInProgress ? ParentScrollRect() : nullptr) {
        scrollRect->OnEndDrag({});
    }
}

void UIButton::OnPointerDown(const PointerEvent&)
{
    // A press during the spring back doesn't shrink the button again, but it still raises `OnTap`.
    if (!std::exchange(_isResized, true) && _pressAnimation) {
        _pressAnimation->PlayForward();
    }
    // Cleared at the press, not the release, so that `OnPointerClick` can still tell a drag took
    // place.
    _wasAnyDrag = false;
    _isPressed = true;
    OnTap.Raise();
}

void UIButton::OnPointerUp(const PointerEvent&)
{
    PlayBackwards();
    _isPressed = false;
}

void UIButton::OnPointerClick(const PointerEvent&)
{
    // `_isDragInProgress` is only set when a scroll view takes the drag. Without one, a dragged
    // press still clicks unless `_ignoreClickIfThereWasADrag` is set.
    if (_isDragInProgress || (_ignoreClickIfThereWasADrag && _wasAnyDrag)) {
        return;
    }
    if (_soundEffect == UIButtonSoundEffect::SimpleClick) {
        VarnekAudio::Sounds::Play(&VarnekAudio::Sounds::click);
    }
    OnClick.Raise();
}

void UIButton::OnPrepareDrag(const PointerEvent& event)
{
    if (ScrollView* scrollRect = ParentScrollRect()) {
        scrollRect->OnPrepareDrag(event);
    }
}

void UIButton::OnBeginDrag(const PointerEvent& event)
{
    if (ScrollView* scrollRect = ParentScrollRect()) {
        scrollRect->OnBeginDrag(event);
        _isDragInProgress = true;
        PlayBackwards();
    }
}

void UIButton::OnDrag(const PointerEvent& event)
{
    if (ScrollView* scrollRect = ParentScrollRect()) {
        scrollRect->OnDrag(event);
    }
    _wasAnyDrag = true;
    OnDragged.Raise();
}

void UIButton::OnEndDrag(const PointerEvent& event)
{
    if (ScrollView* scrollRect = ParentScrollRect()) {
        scrollRect->OnEndDrag(event);
        _isDragInProgress = false;
        OnDragEnded.Raise();
    }
}

ScrollView* UIButton::ParentScrollRect() const
{
    // Looked up on each call, so a scroll view that gets disabled or a button that is moved
    // elsewhere counts at once.
    ScrollView* scrollRect = _parentScrollRect ? _parentScrollRect.Get() : Host().FindInParents<ScrollView>();
    return scrollRect && scrollRect->IsEnabled() ? scrollRect : nullptr;
}

void UIButton::PlayBackwards()
{
    // Both the start of a drag and the release come here; the exchange lets only the first of them
    // start the spring back.
    if (!_isResized || std::exchange(_isReverseResizingInProgress, true) || !_pressAnimation) {
        return;
    }
    _pressAnimation->PlayBackwards([this] {
        _isResized = false;
        _isReverseResizingInProgress = false;
    });
}

}
