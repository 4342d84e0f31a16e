#pragma once

#include "game/ui/hud/indicators/OffScreenTargetIndicatorViewModel.h"

namespace Engine {
class Image;
}

namespace Dustreach::UI {

/// One marker: over its target while the target is well inside the screen, else at the screen's edge with its arrow
/// turned towards it.
class OffScreenTargetIndicatorView final : public Component {
public:
    /// In screen pixels: how far inside the screen a target must be to be marked where it is.
    static constexpr float SightDetectionOffset = 150.0f;
    static constexpr float OutOfSightGenericOffset = 150.0f;
    static constexpr float OutOfSightBottomOffset = 150.0f;
    /// Larger, to keep off the counters at the top.
    static constexpr float OutOfSightTopOffset = 170.0f;
    /// In canvas units: the band at the top that a run's objectives take, which a marker keeps below on any screen,
    /// however many pixels the canvas has.
    static constexpr float RunPanelLane = 260.0f;

    struct Placement {
        bool isOnScreen = false;
        /// In screen pixels from the bottom left.
        Vec2 position{0.0f};
        /// In degrees, anticlockwise from up; 0 on screen.
        float arrowAngle = 0.0f;
    };

    void Describe(Fields& fields) override;
    void Init(Ref<OffScreenTargetIndicatorViewModel> viewModel);

    /// Where a marker goes for a target at this screen point (z: its depth ahead of the camera) on a screen this size.
    /// It keeps below a band of `topLane` pixels at the top, where that is larger than its margin there.
    [[nodiscard]] static Placement Place(Vec3 screenPoint, Vec2 screenSize, float topLane = 0.0f);
    /// Where the line from the centre to the point leaves the screen, less the margins.
    [[nodiscard]] static Vec2 EdgePoint(Vec2 point, Vec2 screenSize, float topLane = 0.0f);
    /// In degrees, positive anticlockwise, about the screen's normal.
    [[nodiscard]] static float SignedAngle(Vec3 from, Vec3 to);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Handle<SceneObject> _offScreenTargetIndicatorImage;
    Handle<Image> _iconWithFixedRotation;
    Handle<Image> _onScreenTargetIndicatorImage;
    Handle<RectTransform> _rectTransform;
    bool _isInitialized = false;
    Ref<OffScreenTargetIndicatorViewModel> _viewModel;
};

}
