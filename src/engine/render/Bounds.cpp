#include "engine/render/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& transform) const
{
    if (IsEmpty()) {
        return *this;
    }
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y
        + glm::abs(Vec3(transform[2])) * half.z;
    return Around(transform * Vec4(Center(), 1.0f), reach);
}

std::array<Vec3, 8> Bounds::Corners() const
{
    std::array<Vec3, 8> corners;
    for (int index = 0; index < 8; ++index) {
        corners[index] = {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    return corners;
}

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const
{
    return TouchesSwept(bounds, Vec3(0.0f));
}

// A swept box is the hull of the box where it starts and where it ends: it lies outside a plane only where both do.
bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 sweep) const
{
    if (bounds.IsEmpty()) {
        return false;
    }
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        const float along = std::max(glm::dot(normal, sweep), 0.0f);
        return glm::dot(normal, center) + along + glm::dot(glm::abs(normal), half) + plane.w >= 0.0f;
    });
}

}
