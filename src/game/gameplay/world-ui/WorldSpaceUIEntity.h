#pragma once

#include "engine/animation/Tween.h"
#include "framework/pools/IPoolable.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// A bar, a number or a notice that floats over an object. `WorldSpaceUIModel` shows, hides and pools them.
class WorldSpaceUIEntity : public ComponentReactiveObserver, public IPoolable {
public:
    Event<WorldSpaceUIEntity&> HideAnimationCompleted;

    /// On the engine's scaled clock.
    [[nodiscard]] float LifetimeEnd() const { return _lifetimeEnd; }
    void SetLifetimeEnd(float lifetimeEnd) { _lifetimeEnd = lifetimeEnd; }
    [[nodiscard]] bool IsHiding() const { return _isHiding; }
    [[nodiscard]] bool IsReactivePropertyObserverAlive() const override { return _isHandedOut; }
    void MarkAlive(bool isAlive) final { _isHandedOut = isAlive; }

    /// One that is shown already only gets the new end.
    void Show(float lifetimeEnd);
    void Hide(bool instantly);

protected:
    // By default it fades, as a notice does.
    [[nodiscard]] virtual Tween PlayShowAnimation();
    [[nodiscard]] virtual Tween PlayHideAnimation();
    [[nodiscard]] Tween Fade(float opacity, float seconds);

private:
    Tween _animation;
    float _lifetimeEnd = 0.0f;
    bool _isHandedOut = false;
    bool _isShown = false;
    bool _isHiding = false;
};

}
