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

/// The row swells once, for a mission whose ladder goes on.
class ScaleUpDailyMissionAnimation final : public DailyMissionAnimationBase {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] float Duration() const override { return _startDelay + _scaleUpDuration; }
    void Play() override;
    void Stop() override;

private:
    void Reset();

    Handle<SceneObject> _movingRoot;
    float _startDelay = 1.5f;
    float _scaleUpDuration = 1.0f;
    Tween _sequence;
    bool _isPlaying = false;
};

/// The row slides out to the right, for the last step of a ladder.
class SlideOutDailyMissionAnimation final : public DailyMissionAnimationBase {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] float Duration() const override { return _startDelay + _slideToRightDuration; }
    void Play() override;
    void Stop() override;

private:
    void Reset();

    Handle<RectTransform> _movingRoot;
    float _startDelay = 1.0f;
    float _slideToRightDuration = 0.5f;
    Tween _sequence;
    bool _isPlaying = false;
};

}
