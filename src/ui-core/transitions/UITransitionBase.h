#pragma once

#include "engine/animation/Tween.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// Animates the entity on its object in or out, also while the game is paused.
class UITransitionBase : public Engine::Component {
public:
    using FinishCallback = std::function<void()>;

    [[nodiscard]] virtual bool CanPlay(TransitionKind kind) const = 0;
    /// Of two plays that overlap, only the later one reports.
    virtual void Play(FinishCallback finishCallback) = 0;
    [[nodiscard]] bool IsPlaying() const { return _tween.IsPlaying(); }
    /// Stops without reporting.
    virtual void Interrupt() { _tween.Kill(); }

protected:
    /// Makes this tween the running one.
    void Run(const Engine::Tween& tween, FinishCallback finishCallback)
    {
        _tween.Kill();
        _tween = tween.Unscaled();
        if (finishCallback) {
            _tween.OnComplete(std::move(finishCallback));
        }
    }

private:
    Engine::Tween _tween;
};

}
