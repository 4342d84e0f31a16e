#pragma once

#include "game/ui/hud/indicators/OffScreenTargetIndicatorViewModel.h"

namespace Engine {
class Image;
}

namespace Dustreach::UI {

/// One marker: over its target while the target is well inside the screen, else at the screen's edge with its arrow
/// turned towards it. The markers' holder moves it, so that those at the edge can be kept apart.
class OffScreenTargetIndicatorView final : public Component {
public:
    /// In canvas units, so that the markers keep clear of the HUD at any screen size: how far inside the screen a
    /// target must be to be marked where it is, and how far inside a marker at the edge stands.
    static constexpr float SightDetectionOffset = 320.0f;
    static constexpr float OutOfSightGenericOffset = 320.0f;
    static constexpr float OutOfSightBottomOffset = 320.0f;
    /// Larger, to keep below the task panel at the top.
    static constexpr float OutOfSightTopOffset = 340.0f;
    /// How far apart, in canvas units, the middles of two markers at the edge are kept: a marker's width and a gap.
    static constexpr float EdgeSpacing = 120.0f;

    struct Placement {
        bool isOnScreen = false;
        /// In screen pixels from the bottom left.
        Vec2 position{0.0f};
        /// In degrees, anticlockwise from up; 0 on screen.
        float arrowAngle = 0.0f;
    };

    void Describe(Fields& fields) override;
    void Init(Ref<OffScreenTargetIndicatorViewModel> viewModel);
    /// Turns the arrow towards the target and says where the marker belongs; nothing while it has no target or camera.
    [[nodiscard]] std::optional<Placement> Follow();
    /// Puts the marker at this point, in screen pixels from the bottom left.
    void MoveTo(Vec2 position);
    /// The screen's size in pixels, and how many pixels make a canvas unit, as the marker's view model has them.
    [[nodiscard]] Vec2 ScreenSize() const;
    [[nodiscard]] float PixelsPerUnit() const;

    /// Where a marker goes for a target at this screen point (z: its depth ahead of the camera) on a screen this size.
    [[nodiscard]] static Placement Place(Vec3 screenPoint, Vec2 screenSize, float pixelsPerUnit);
    /// Where the line from the centre to the point leaves the screen, less the margins.
    [[nodiscard]] static Vec2 EdgePoint(Vec2 point, Vec2 screenSize, float pixelsPerUnit);
    /// Moves markers at the edge apart along it until their middles are `EdgeSpacing` apart, within the margins.
    static void Spread(std::span<Vec2> positions, Vec2 screenSize, float pixelsPerUnit);
    /// In degrees, positive anticlockwise, about the screen's normal.
    [[nodiscard]] static float SignedAngle(Vec3 from, Vec3 to);

private:
    [[nodiscard]] static float ClampedHeight(float y, float screenHeight, float pixelsPerUnit);
    void OnCreate() override;

    Handle<SceneObject> _offScreenTargetIndicatorImage;
    Handle<Image> _iconWithFixedRotation;
    Handle<Image> _onScreenTargetIndicatorImage;
    Handle<RectTransform> _rectTransform;
    bool _isInitialized = false;
    Ref<OffScreenTargetIndicatorViewModel> _viewModel;
};

}
