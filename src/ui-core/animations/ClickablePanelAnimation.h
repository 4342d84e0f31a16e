#pragma once

#include "engine/animation/Tween.h"
#include "ui-core/buttons/ClickablePanel.h"

namespace Dustreach::UI {

/// Slides a panel in from the right after a second, holds it, and slides it out again.
class ClickablePanelAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Add("panel", _panel); }

    void StartShowAnimation(float visibilityDuration);
    /// Ends by deactivating the panel's root.
    void StartHideAnimation();
    void KillAllAnimations() { _animation.Kill(); }
    [[nodiscard]] float GetOutsideScreenPosition() const { return _panel->Root().Width(); }

private:
    void OnDisable() override { KillAllAnimations(); }
    [[nodiscard]] Engine::Tween SlideTo(float x);

    Engine::Handle<Orvo::UI::ClickablePanel> _panel;
    Engine::Tween _animation;
};

}
