/*
 * Declares a tool's view and the animations it appears and leaves by. The two basic animations
 * differ only in the scale they end at; the view decides the order of events around them. Init
 * sets the trims and the place, and Show and Hide then report through the events.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "game/gameplay/character/CharacterVisual.h"

namespace Dustreach::Gameplay {

/// How a tool comes into view or leaves it.
class GatheringToolAnimation : public Component {
public:
    // onComplete runs only if the animation reaches its end; Stop drops it.
    virtual void Play(std::function<void()> onComplete) = 0;
    /// Without calling back.
    virtual void Stop() = 0;
};

/// Scales its object, from whatever size that has.
class GatheringToolScaleAnimation : public GatheringToolAnimation {
public:
    void Play(std::function<void()> onComplete) final;
    void Stop() final { _tween.Kill(); }

private:
    [[nodiscard]] virtual float EndScale() const = 0;

    // Held so that a new Play or a Stop can end the one still running.
    Tween _tween;
};

// Ends at the same scale that an immediate Show sets.
class BasicGatheringToolShowAnimation final : public GatheringToolScaleAnimation {
    [[nodiscard]] float EndScale() const override { return 1.0f; }
};

// Ends at the same scale that Deactivate sets.
class BasicGatheringToolHideAnimation final : public GatheringToolScaleAnimation {
    [[nodiscard]] float EndScale() const override { return 0.0f; }
};

/// One copy of a tool, in the character's hand or on its back.
class GatheringToolView : public Component {
public:
    Event<> AppearanceStarted;
    Event<> AppearanceCompleted;
    Event<> HidingStarted;
    Event<> HidingCompleted;

    void Describe(Fields& fields) override;

    void Init(bool isOnTheBack, int level);
    void Show(bool immediately, bool activateEffects, bool compact);
    void Hide(bool immediately);
    void StopAnimations();

    /// The working end.
    [[nodiscard]] SceneObject& Tip() const { return *_tip; }
    [[nodiscard]] bool ShowTrail() const { return _showTrail; }
    [[nodiscard]] const GatheringToolAnimationClips& AnimationClips() const { return _animationClips; }
    [[nodiscard]] CharacterGatheringToolHolder Holder() const { return _holder; }
    [[nodiscard]] bool IsOnTheBack() const { return _isOnTheBack; }
    [[nodiscard]] bool IsShown() const { return _isShown; }

private:
    void SwitchEffects(bool areOn) const;
    void Deactivate() const;

    Handle<SceneObject> _tip;
    bool _showTrail = true;
    GatheringToolAnimationClips _animationClips;
    Handle<BasicGatheringToolShowAnimation> _showAnimation;
    Handle<BasicGatheringToolHideAnimation> _hideAnimation;
    Handle<SceneObject> _fullVisual;
    Handle<SceneObject> _compactVisual;
    CharacterGatheringToolHolder _holder = CharacterGatheringToolHolder::RightHand;
    std::vector<Handle<SceneObject>> _activeStateObjects;
    /// One more shows with each level within a tier.
    std::vector<Handle<SceneObject>> _trims;
    bool _isOnTheBack = false;
    // Starts true, so that a Hide before the first Show still raises the hiding events, while a
    // first Show raises no AppearanceStarted.
    bool _isShown = true;
};

// Adds no behaviour, only a type of its own.
class FlameThrowerView final : public GatheringToolView {};

}
