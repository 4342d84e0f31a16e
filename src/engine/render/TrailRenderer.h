#pragma once

#include "engine/render/Ribbon.h"

namespace Engine {

/// A ribbon along the way that its object has just come. Its first point is at the object.
class TrailRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;

    /// Forgets the way so far, as after a teleport. Disabling does the same.
    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void OnDisable() override;
    void LateUpdate() override;
    [[nodiscard]] std::span<const Vec3> WorldPoints(std::vector<Vec3>& room) const override;

    float _seconds = 0.2f;
    /// Newest first.
    std::deque<Mark> _marks;
};

}
