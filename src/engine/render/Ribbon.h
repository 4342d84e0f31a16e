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
    void SetWidth(float width);
    /// From the first point (0) to the last (1).
    [[nodiscard]] const Curve& WidthCurve() const { return _widthCurve; }
    [[nodiscard]] const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(Gradient gradient);
    /// Changes whenever its width, width curve or colours do, so that what is worked out from them may be kept.
    [[nodiscard]] uint32_t LookChanges() const { return _lookChanges; }

    [[nodiscard]] Bounds WorldBounds() const final;
    void Submit(IMeshSink& sink) final;

protected:
    /// Its points in the world: its own, or ones that it writes into `room`.
    [[nodiscard]] virtual std::span<const Vec3> WorldPoints(std::vector<Vec3>& room) const = 0;
    /// Whether its two ends join.
    [[nodiscard]] virtual bool IsClosed() const { return false; }
    /// Whether its points in the world stay as they are until `ForgetBounds` is called, so that its box may be kept.
    [[nodiscard]] virtual bool KeepsWorldPoints() const { return false; }
    void ForgetBounds() { _bounds.reset(); }

private:
    /// What each point's pair of vertices has whatever the points' places: the half of the width there, and the colour.
    struct Along {
        float halfWidth;
        PackedColor color;
    };

    /// Its triangles for that many segments, between vertices that are written afterwards, two to a point.
    void JoinPoints(int segments);
    [[nodiscard]] std::span<const Along> AlongFor(int segments);
    void ForgetLook();

    float _width = 0.1f;
    Curve _widthCurve = Curve::Constant(1.0f);
    Gradient _gradient;
    Surface _surface = Surface::Unlit;
    bool _isFlat = false;
    int _dashCount = 0;
    Ref<Mesh> _mesh;
    /// For each point, by as many segments as it has; emptied when its width or colours change.
    std::vector<Along> _along;
    uint32_t _lookChanges = 0;
    std::vector<Vec3> _pointsRoom;
    mutable std::optional<Bounds> _bounds;
};

}
