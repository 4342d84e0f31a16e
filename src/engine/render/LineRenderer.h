#pragma once

#include "engine/render/Ribbon.h"

namespace Engine {

/// A line through points that content or code sets.
class LineRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points)
    {
        _points.assign(points.begin(), points.end());
        ForgetBounds();
    }
    /// Otherwise the points are in its object's space.

private:
    [[nodiscard]] std::span<const Vec3> WorldPoints(std::vector<Vec3>& room) const override;
    [[nodiscard]] bool IsClosed() const override { return _isLoop; }
    [[nodiscard]] bool KeepsWorldPoints() const override { return _isInWorldSpace; }

    std::vector<Vec3> _points;
    bool _isInWorldSpace = true;
    bool _isLoop = false;
};

}
