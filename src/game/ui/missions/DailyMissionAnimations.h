#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach::UI {

/// What a row of the missions' window plays when it is claimed; the window waits for it before it rebuilds the rows.
class DailyMissionAnimationBase : public Component {
public:
    [[nodiscard]] virtual float Duration() const = 0;
    virtual void Play() = 0;
    /// Back to rest at once.
    virtual void Stop() = 0;
};

/// Nothing to watch: the rows are rebuilt at the next frame.
class EmptyDailyMissionAnimation final : public DailyMissionAnimationBase {
public:
    [[nodiscard]] float Duration() const override { return 0.0f; }
    void Play() override {}
    void Stop() override {}
};

/// A pause, then one motion of the row, after which it is back at rest.
class TweenedDailyMissionAnimation : public DailyMissionAnimationBase {
public:
    [[nodiscard]] float Duration() const final { return _startDelay + _motionDuration; }
    void Play() final;
    void Stop() final;

protected:
    TweenedDailyMissionAnimation(float startDelay, float motionDuration)
        : _startDelay(startDelay)
        , _motionDuration(motionDuration)
    {
    }

    [[nodiscard]] virtual Tween Motion(float seconds) = 0;
    virtual void Reset() = 0;

    float _startDelay;
    float _motionDuration;

private:
    Tween _sequence;
    bool _isPlaying = false;
};

/// The row swells once, for a mission whose ladder goes on.
class ScaleUpDailyMissionAnimation final : public TweenedDailyMissionAnimation {
public:
    ScaleUpDailyMissionAnimation()
        : TweenedDailyMissionAnimation(1.5f, 1.0f)
    {
    }

    void Describe(Fields& fields) override;

private:
    [[nodiscard]] Tween Motion(float seconds) override;
    void Reset() override;

    Handle<SceneObject> _movingRoot;
};

/// The row slides out to the right, for the last step of a ladder.
class SlideOutDailyMissionAnimation final : public TweenedDailyMissionAnimation {
public:
    SlideOutDailyMissionAnimation()
        : TweenedDailyMissionAnimation(1.0f, 0.5f)
    {
    }

    void Describe(Fields& fields) override;

private:
    [[nodiscard]] Tween Motion(float seconds) override;
    void Reset() override;

    Handle<RectTransform> _movingRoot;
};

}
