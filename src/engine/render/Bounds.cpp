#include "engine/render/Bounds.h"

#include <bit>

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
    for (size_t index = 0; index < _planes.size(); ++index) {
        _reaches[index] = glm::abs(Vec3(_planes[index]));
    }
}

// Each view asks it of every lamp and every renderer of a scene, most of them out of view, so it goes without the
// sweep and the planes left to test. Its sums are those of `TouchesSwept` with no sweep, to the bit.
bool Frustum::Touches(const Bounds& bounds) const
{
    if (bounds.IsEmpty()) {
        return false;
    }
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (size_t index = 0; index < _planes.size(); ++index) {
        if (glm::dot(Vec3(_planes[index]), center) + glm::dot(_reaches[index], half) + _planes[index].w < 0.0f) {
            return false;
        }
    }
    return true;
}

bool Frustum::Touches(const Bounds& bounds, Planes& planes) const
{
    return TouchesPlanes<false>(bounds, Vec3(0.0f), planes);
}

bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 sweep) const
{
    Planes planes = AllPlanes;
    return TouchesSwept(bounds, sweep, planes);
}

bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 sweep, Planes& planes) const
{
    return TouchesPlanes<true>(bounds, sweep, planes);
}

// A swept box is the hull of the box where it starts and where it ends: it lies outside a plane only where both do.
// Where the box where it starts lies inside a plane, so does every box that it holds, however far that is swept.
// Without a sweep, the sums are those with a sweep of nothing, to the bit: a zero added changes no sign of the sum.
template <bool IsSwept>
bool Frustum::TouchesPlanes(const Bounds& bounds, Vec3 sweep, Planes& planes) const
{
    if (bounds.IsEmpty()) {
        return false;
    }
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (unsigned left = planes; left != 0; left &= left - 1) {
        const int index = std::countr_zero(left);
        const Vec4& plane = _planes[index];
        const Vec3 normal(plane);
        const float middle = glm::dot(normal, center);
        const float reach = glm::dot(_reaches[index], half);
        const float near = IsSwept ? middle + std::max(glm::dot(normal, sweep), 0.0f) : middle;
        if (near + reach + plane.w < 0.0f) {
            return false;
        }
        if (middle - reach + plane.w >= 0.0f) {
            planes &= static_cast<Planes>(~(1U << index));
        }
    }
    return true;
}

}
