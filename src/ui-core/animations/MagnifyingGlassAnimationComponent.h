#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/RectTransform.h"

namespace Dustreach::UI {

/// A magnifying glass that circles while something is searched for. Creating a loop starts it.
class MagnifyingGlassAnimationComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Wide and quick, with a jolt after each circle.
    void CreateStylizedAnimation();
    /// Small and slow.
    void CreateIdleAnimation();
    void Play() { _magnifyingSequence.Play(); }
    void Pause() { _magnifyingSequence.Pause(); }
    /// Puts the glass back on the start of its circle.
    void Kill() { _magnifyingSequence.Kill(); }

private:
    struct LoopStyle;

    void CreateMagnifyAnimationLoop(const LoopStyle& style);

    Engine::Handle<Engine::RectTransform> _magnifyingGlassRect;
    Engine::Handle<Engine::RectTransform> _parentRect;
    Engine::Tween _magnifyingSequence;
};

}
