#pragma once

#include "ui-core/transitions/UITransitionBase.h"

namespace Orvo::UICore {

/// Pops an object, by default its own, up to full size.
class UITransitionScaleUp final : public UITransitionBase {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool CanPlay(TransitionKind kind) const override { return kind == TransitionKind::Show; }
    void Play(FinishCallback finishCallback) override;

private:
    Engine::Handle<Engine::SceneObject> _scalingObject;
    float _duration = 0.35f;
    float _startingScale = 0.7f;
    /// Read and left alone: like every transition, the pop plays on real time, so that windows also open over a
    /// paused game.
    bool _unscaled = true;
};

}
