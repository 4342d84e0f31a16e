/*
 * Rounds, wraps and steps numbers, and builds, measures and interpolates rotations in degrees.
 * Normalising goes through one helper that turns a too short vector into zero, and `LookRotation`
 * tests for that zero to handle missing directions. The Euler functions are a pair: both rely on
 * the same axis order and the same signs.
 */
#include "engine/core/Math.h"

#include "engine/core/AngleTurns.h"

#include <limits>

namespace Engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

// Clamps as a double because the largest int has no exact float: it would round up to 2147483648
// and overflow the cast. 3e9 gives 2147483647.
int Saturate(float whole)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector NormalizedOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0.0f);
}

}

int RoundToInt(float value)
{
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}
int CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

// The tolerance grows with the larger magnitude: about 0.001 at 1000. The last term keeps it from
// reaching zero near zero.
bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

// -30 with length 360 gives -30 + 360 = 330. A tiny negative value can round to `length` itself,
// so the upper end is possible.
float Repeat(float value, float length)
{
    return length > 0.0f ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

// From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn comes out as 180, not
// -180.
float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vec2 Normalized(Vec2 vector)
{
    return NormalizedOrZero(vector);
}
Vec3 Normalized(Vec3 vector)
{
    return NormalizedOrZero(vector);
}

// Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine does not.
// Adding 0.0f turns a negative zero positive, since atan2(0, -0) would make the angle of a zero
// vector 180.
float AngleBetween(Vec3 a, Vec3 b)
{
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

// Positive when the turn is counterclockwise around `axis` by the right-hand rule of the cross
// product: `Forward` to `Right` about `Up` is 90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    const float angle = AngleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const float level = std::hypot(basis[2].x, basis[2].z);
    // Looking straight up or down, yaw and roll are one turn; it is counted as yaw.
    const bool isVertical = level < 1e-4f;
    const Vec3 radians(std::atan2(-basis[2].y, level),
        isVertical ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(basis[2].x, basis[2].z),
        isVertical ? 0.0f : std::atan2(basis[0].y, basis[1].y));
    // -90 becomes 270, but rounding noise just below zero becomes 0 instead of almost 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360.0f : std::max(angle, 0.0f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return AngleTurns(degrees).About(axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0.0f)) {
        return {};
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` runs along `forward`, so any sideways axis must do. Looking straight up takes `Right`,
    // and the top then points to -Z.
    if (right == Vec3(0.0f)) {
        right = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
    }
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float share)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

// With 90 degrees to go and 30 allowed, the share is 1/3. Equal rotations return early, before the
// division by a zero angle.
Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// A quaternion and its negative are the same rotation; the absolute w picks the shorter turn, so
// the result lies in 0..180.
float AngleBetween(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    return glm::degrees(2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// Scales first, then rotates, then moves: each column is a rotated axis times its own scale.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0.0f), Vec4(basis[1] * scale.y, 0.0f), Vec4(basis[2] * scale.z, 0.0f),
        Vec4(position, 1.0f)};
}

}
