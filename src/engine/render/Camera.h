#pragma once

#include "engine/render/Bounds.h"

#include <optional>

namespace Engine {

/// Looks along its object's forward axis. Of the enabled base cameras, the one with the highest priority draws the
/// world; among equals, the one enabled last. An overlay camera draws only when it is stacked on that one.
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The camera that draws the world; null when there is none.
    [[nodiscard]] static Camera* Main();
    /// Whether the main camera, or one that is stacked on it, has a box on that layer in view.
    [[nodiscard]] static bool AnySees(const Bounds& bounds, Layer layer);
    /// Whether it, or a camera stacked on it, has a box on that layer in view; with no layer, on any.
    [[nodiscard]] bool StackSees(const Bounds& bounds, std::optional<Layer> layer = {}) const;
    /// Rises with each change to a camera but for its object's moves and its layers: its lens, its priority, its
    /// stack, or its enabling. With the moves of the cameras' objects and the screen's shape, it decides what they see.
    [[nodiscard]] static std::uint64_t ViewsVersion();

    /// From the bottom of the screen to its top, in degrees.
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    [[nodiscard]] bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic);
    /// Half the height of an orthographic view.
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    void SetClipRange(float near, float far);
    void SetPriority(int priority);
    /// What it draws, and what counts as in its view.
    [[nodiscard]] LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }

    /// Adds an overlay camera, which draws its layers over this camera's picture. Adding one twice changes nothing.
    void AddToStack(Camera& overlay);
    /// The stacked cameras that are enabled, in the order in which they draw.
    [[nodiscard]] std::vector<Camera*> Stack() const;

    /// Its position and rotation, without its object's scale.
    [[nodiscard]] Mat4 EyeMatrix() const;
    [[nodiscard]] Mat4 ViewProjection() const { return CachedView().viewProjection; }
    /// Pixels from the bottom left of the screen, and in z the distance ahead of the camera (negative behind it).
    [[nodiscard]] Vec3 WorldToScreen(Vec3 world) const;
    /// The reverse of `WorldToScreen`.
    [[nodiscard]] Vec3 ScreenToWorld(Vec3 screen) const;
    [[nodiscard]] bool Sees(const Bounds& bounds) const { return CachedView().frustum.Touches(bounds); }

private:
    /// What the camera sees, made anew only when its pose, its lens or the screen has changed.
    struct ViewCache {
        std::uint32_t poseVersion = 0;
        Vec4 lens{0.0f};
        Vec2 clipRange{0.0f};
        bool isOrthographic = false;
        Mat4 viewProjection;
        Frustum frustum{Mat4()};
    };

    [[nodiscard]] const ViewCache& CachedView() const;
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at a distance ahead.
    [[nodiscard]] Vec2 HalfViewAt(float distance) const;

    float _fieldOfView = 40.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.5f;
    float _far = 200.0f;
    int _priority = 0;
    LayerMask _layers = LayerMask::All();
    bool _isOrthographic = false;
    bool _isOverlay = false;
    std::vector<Handle<Camera>> _stack;
    mutable std::optional<ViewCache> _view;
};

}
