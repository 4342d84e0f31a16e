#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// X is right, Y is up and Z is forward. Angles are degrees, and positive yaw turns right seen from above.
// Vectors start as zero, rotations and matrices as the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}

[[nodiscard]] constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
[[nodiscard]] constexpr T LerpUnclamped(const T& from, const T& to, float share)
{
    return from + (to - from) * share;
}

/// The share is clamped to 0..1.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where the value lies between the two, as 0..1; 0 when they are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour. Like the next two, it saturates, and gives 0 for what is not a number.
[[nodiscard]] int RoundToInt(float value);
[[nodiscard]] int FloorToInt(float value);
[[nodiscard]] int CeilToInt(float value);
[[nodiscard]] bool Approximately(float a, float b);
/// Wraps the value into 0..length.
[[nodiscard]] float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180.
[[nodiscard]] float DeltaAngle(float from, float to);
[[nodiscard]] float MoveTowards(float current, float target, float maxStep);
[[nodiscard]] Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Zero for a vector too short to have a direction.
[[nodiscard]] Vec2 Normalized(Vec2 vector);
[[nodiscard]] Vec3 Normalized(Vec3 vector);
[[nodiscard]] float AngleBetween(Vec3 a, Vec3 b);
[[nodiscard]] float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

[[nodiscard]] inline float LengthSquared(Vec3 vector)
{
    return glm::dot(vector, vector);
}

/// The vector without its height.
[[nodiscard]] inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0.0f, vector.z};
}

/// Rolls about Z, then pitches about X (positive looks down), then yaws about Y.
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
[[nodiscard]] Vec3 ToEuler(Quat rotation);
[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero direction.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
[[nodiscard]] Quat Slerp(Quat from, Quat to, float share);
[[nodiscard]] Quat RotateTowards(Quat from, Quat to, float maxDegrees);
[[nodiscard]] float AngleBetween(Quat a, Quat b);
[[nodiscard]] Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}
