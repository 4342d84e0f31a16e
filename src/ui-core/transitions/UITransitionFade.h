/*
 * Offers two opacity transitions over a shared base that holds the duration and the group. The one
 * for `Show` runs from 0 to 1, the one for `Hide` from the current opacity to 0, and back to 1
 * when it is disabled.
 */
#pragma once

#include "ui-core/transitions/UITransitionBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvo::UICore {

/// Fades the group on its own object, unless it is given another.
class UITransitionFade : public UITransitionBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    // May add a group to the object, although it is const.
    [[nodiscard]] Engine::CanvasGroup& Group() const;
    void FadeTo(float opacity, FinishCallback finishCallback);

private:
    float _duration = 0.1f;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

class UITransitionFadeIn final : public UITransitionFade {
public:
    [[nodiscard]] bool CanPlay(TransitionKind kind) const override { return kind == TransitionKind::Show; }
    void Play(FinishCallback finishCallback) override;
};

class UITransitionFadeOut final : public UITransitionFade {
public:
    [[nodiscard]] bool CanPlay(TransitionKind kind) const override { return kind == TransitionKind::Hide; }
    void Play(FinishCallback finishCallback) override { FadeTo(0.0f, std::move(finishCallback)); }

private:
    void OnDisable() override;
};

}
