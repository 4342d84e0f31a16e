#pragma once

#include "ui-core/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
class Text;
}

namespace Orvo::UICore {

/// Moves the two letterbox bars of a cinematic, and fades its header.
class UITransitionMovie : public UITransitionBase {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool CanPlay(TransitionKind kind) const override { return kind == TransitionKind::Show; }
    void Interrupt() override;

protected:
    void SetBarsActive(bool isActive) const;
    /// A sequence that slides the top bar to that height, and the bottom one to its opposite.
    [[nodiscard]] Engine::Tween SlideBars(float height);
    Engine::Tween FadeHeader(float opacity, float seconds);

    Engine::Handle<Engine::RectTransform> _topDecoration;
    Engine::Handle<Engine::RectTransform> _bottomDecoration;
    Engine::Handle<Engine::Text> _headerText;
    float _duration = 1.0f;
};

class UITransitionMovieAppearance final : public UITransitionMovie {
public:
    void Play(FinishCallback finishCallback) override;
};

/// Counts as finished at once; `duration` is that of the header's fade, which follows the scaled clock.
class UITransitionMovieInstantAppearance final : public UITransitionMovie {
public:
    void Play(FinishCallback finishCallback) override;
};

class UITransitionMovieDisappearance final : public UITransitionMovie {
public:
    [[nodiscard]] bool CanPlay(TransitionKind kind) const override { return kind == TransitionKind::Hide; }
    void Play(FinishCallback finishCallback) override;
};

}
