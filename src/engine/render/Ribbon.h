#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// What lines and trails share: a strip through points, whose width and colour change along it.
class Ribbon : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// The width curve is multiplied by this.
    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// From the first point (0) to the last (1).
    [[nodiscard]] const Curve& WidthCurve() const { return _widthCurve; }
    [[nodiscard]] const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(Gradient gradient) { _gradient = std::move(gradient); }

    [[nodiscard]] Bounds WorldBounds() const final;
    void Submit(IMeshSink& sink) final;

protected:
    [[nodiscard]] virtual std::vector<Vec3> WorldPoints() const = 0;
    /// Whether its two ends join.
    [[nodiscard]] virtual bool IsClosed() const { return false; }

private:
    /// Its triangles for that many segments, between vertices that are written afterwards, two to a point.
    void JoinPoints(int segments);

    float _width = 0.1f;
    Curve _widthCurve = Curve::Constant(1.0f);
    Gradient _gradient;
    Surface _surface = Surface::Unlit;
    bool _isFlat = false;
    int _dashCount = 0;
    Ref<Mesh> _mesh;
};

}
