#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "ui-core/windows/TypeFilter.h"

namespace Engine {
class Canvas;
class Renderer;
}

namespace Orvo::UICore {

struct UICallbacksBridge;
class UITransitionBase;

enum class UIEntityNotification { Created, ShowingStarted, ShowingCompleted, HidingStarted, HidingCompleted, Released };
enum class TransitionKind { Show, Hide };

/// The base of windows, panels, tooltips and world-anchored windows. `UIModel` shows and hides them; instances are
/// pooled.
///
/// It sits on the top object of its template, beside a `Canvas` and its transitions. The first transition that can
/// show (or hide) is the usual one; the others play only when a caller asks for them by type.
class UIEntity : public Engine::Component, public Reactive::IReactivePropertyRootObserver {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<> ShowingStarted;
    Engine::Event<UIEntity&> HidingStarted;

    [[nodiscard]] bool Prewarm() const { return _prewarm; }
    [[nodiscard]] Engine::Canvas& GetCanvas() const;
    /// From the start of showing to the end of hiding.
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    /// From the end of showing to the start of hiding.
    [[nodiscard]] bool IsFullyVisible() const { return _isFullyVisible; }
    [[nodiscard]] bool IsReactivePropertyObserverAlive() const final { return IsAlive() && _isCreated; }
    /// Rises at each release, which tells one use of a pooled instance from the next.
    [[nodiscard]] int ReleaseCount() const { return _releaseCount; }

    /// For the next show, or the next hide, only.
    template <class Transition>
    void OverrideShowTransition()
    {
        OverrideTransition(TransitionKind::Show, TypeFilter::Of<Transition>());
    }
    template <class Transition>
    void OverrideHideTransition()
    {
        OverrideTransition(TransitionKind::Hide, TypeFilter::Of<Transition>());
    }
    void OverrideTransition(TransitionKind kind, TypeFilter transition);
    [[nodiscard]] UITransitionBase& GetShowTransition() { return GetTransition(TransitionKind::Show); }
    [[nodiscard]] UITransitionBase& GetHideTransition() { return GetTransition(TransitionKind::Hide); }

    /// One step of the lifecycle; only the layers call it.
    void Notify(UIEntityNotification notification, UICallbacksBridge& bridge);
    /// Switches its particles on or off.
    virtual void OnFocus(bool focus);

protected:
    // Overrides call their base first.
    virtual void OnShowingStarted() {}
    virtual void OnShowingCompleted() {}
    /// Panels don't get this one.
    virtual void OnHidingStarted() {}
    /// When the entity is being released, its view model is disposed by now, but can still be used.
    virtual void OnHidingCompleted() {}
    void OnDestroy() override;

private:
    [[nodiscard]] UITransitionBase& GetTransition(TransitionKind kind);
    [[nodiscard]] Engine::Handle<UITransitionBase>& OverrideOf(TransitionKind kind);
    void ShowParticles(bool isShown);

    bool _prewarm = false;
    std::vector<Engine::Handle<Engine::Renderer>> _particles;
    Engine::Handle<UITransitionBase> _overriddenShowTransition;
    Engine::Handle<UITransitionBase> _overriddenHideTransition;
    int _releaseCount = 0;
    bool _isCreated = false;
    bool _isVisible = false;
    bool _isFullyVisible = false;
};

}
