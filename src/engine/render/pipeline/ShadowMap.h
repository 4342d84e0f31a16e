#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/GlName.h"

namespace Engine {

class Camera;

/// The depth of the world as the sun sees it, over just the ground that the camera has in view.
class ShadowMap {
public:
    /// Aims it for this frame.
    void Fit(const Camera& camera, Vec3 sunDirection, int resolution);

    [[nodiscard]] const Mat4& ViewProjection() const { return _viewProjection; }
    /// From world space to its texture coordinates and depth.
    [[nodiscard]] Mat4 LookupMatrix() const;
    [[nodiscard]] int Resolution() const { return _resolution; }
    /// The side of one texel, in metres.
    [[nodiscard]] float TexelSize() const { return _texelSize; }
    /// The way from a box down the sun's rays to the lowest ground that is shaded: its shadow falls within that sweep.
    [[nodiscard]] Vec3 ShadowSweep(const Bounds& caster) const;

    /// Clears it and makes it what is drawn to.
    void BeginDrawing();
    void BindDepths(int unit);

private:
    void Allocate();

    Mat4 _viewProjection;
    Vec3 _sunDirection{0.0f, -1.0f, 0.0f};
    float _texelSize = 0.0f;
    int _resolution = 0;
    int _allocatedResolution = 0;
    GlName _framebuffer{GlName::Kind::Framebuffer};
    GlName _depths{GlName::Kind::Texture};
};

}
