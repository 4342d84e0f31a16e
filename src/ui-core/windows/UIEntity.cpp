/*
 * Keeps the state of one pooled entity and picks the transitions it plays. Each notification
 * updates the visibility flags, runs the entity's own hook where there is one, and then tells the
 * listeners on the bridge. A transition asked for by type is kept apart for showing and for
 * hiding, and is forgotten when that showing or hiding completes. Release drops the subscriptions
 * and clears the flags, ready for the next use.
 */
#include "ui-core/windows/UIEntity.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "framework/OrvoLogger.h"
#include "ui-core/transitions/UITransitionNone.h"
#include "ui-core/windows/UICallbacksBridge.h"

namespace Orvo::UICore {

using namespace Engine;

void UIEntity::Describe(Fields& fields)
{
    fields.Optional("prewarm", _prewarm);
    fields.Optional("particles", _particles);
}

Canvas& UIEntity::GetCanvas() const
{
    return Host().GetOrAdd<Canvas>();
}

// Hooks and listeners are guarded: one that throws must not leave the window queue waiting for ever.
void UIEntity::Notify(UIEntityNotification notification, UICallbacksBridge& bridge)
{
    switch (notification) {
    // From here the entity counts as a live reactive observer, which it must before `onCreated`
    // binds it.
    case UIEntityNotification::Created: _isCreated = true; break;
    case UIEntityNotification::ShowingStarted:
        _isVisible = true;
        ShowParticles(true);
        Guarded([this] { OnShowingStarted(); });
        bridge.UIEntityShowingStarted.RaiseGuarded(*this);
        ShowingStarted.RaiseGuarded();
        break;
    case UIEntityNotification::ShowingCompleted:
        // Cleared before the hook, so an override that the hook sets is kept for the next show.
        _overriddenShowTransition.Reset();
        Guarded([this] { OnShowingCompleted(); });
        bridge.UIEntityShowingCompleted.RaiseGuarded(*this);
        // Not simply true: if a hook or listener has just released the entity, `_isCreated` is
        // false by now, and a pooled entity must not count as fully visible.
        _isFullyVisible = _isCreated;
        break;
    case UIEntityNotification::HidingStarted:
        Guarded([this] { OnHidingStarted(); });
        bridge.UIEntityHidingStarted.RaiseGuarded(*this);
        HidingStarted.RaiseGuarded(*this);
        // Cleared last, so the hook and the listeners still see the state from before hiding.
        _isFullyVisible = false;
        break;
    case UIEntityNotification::HidingCompleted:
        ShowParticles(false);
        _overriddenHideTransition.Reset();
        Guarded([this] { OnHidingCompleted(); });
        bridge.UIEntityHidingCompleted.RaiseGuarded(*this);
        _isVisible = false;
        break;
    case UIEntityNotification::Released:
        Guarded([this] { UnsubscribeAllReactive(); });
        _isCreated = _isVisible = _isFullyVisible = false;
        // Raised before the event, so listeners already see the new count, 1 at the first release.
        ++_releaseCount;
        bridge.UIEntityReleased.RaiseGuarded(*this);
        break;
    }
}

void UIEntity::OnFocus(bool focus)
{
    ShowParticles(focus);
}

void UIEntity::OnDestroy()
{
    // An entity destroyed without a release still has to drop its subscriptions.
    UnsubscribeAllReactive();
}

// A renderer below a canvas is drawn just above that canvas, wherever the stack has sorted it.
void UIEntity::ShowParticles(bool isShown)
{
    for (const Handle<Renderer>& renderer : _particles) {
        if (renderer) {
            renderer->SetEnabled(isShown);
        }
    }
}

void UIEntity::OverrideTransition(TransitionKind kind, TypeFilter transition)
{
    for (UITransitionBase* candidate : Host().FindAll<UITransitionBase>()) {
        if (candidate->CanPlay(kind) && transition.matches(*candidate)) {
            // The first match wins, derived types included. When there is none, an earlier
            // override stays in place.
            OverrideOf(kind) = candidate;
            return;
        }
    }
    OrvoLogger::LogError("UIEntity.Override{}Transition(): can't find transition of type {} on object {}",
        kind == TransitionKind::Show ? "Show" : "Hide", transition.Name(), Host().Name());
}

UITransitionBase& UIEntity::GetTransition(TransitionKind kind)
{
    // An empty handle falls through to the first transition on the object that can play this kind.
    if (const Handle<UITransitionBase>& overridden = OverrideOf(kind)) {
        return *overridden;
    }
    for (UITransitionBase* candidate : Host().FindAll<UITransitionBase>()) {
        if (candidate->CanPlay(kind)) {
            return *candidate;
        }
    }
    // Callers play the result without a null check, so an entity that has no fitting transition is
    // given one.
    return Host().Add<UITransitionNone>();
}

Handle<UITransitionBase>& UIEntity::OverrideOf(TransitionKind kind)
{
    return kind == TransitionKind::Show ? _overriddenShowTransition : _overriddenHideTransition;
}

}
