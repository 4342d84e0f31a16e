#include "engine/physics/CharacterController.h"

#include "engine/physics/CollisionWorld.h"

namespace Engine {

namespace {

/// An overlap this shallow is left alone, so that resting against a wall is really rest.
constexpr float Slack = 0.002f;
/// A move shorter than this is noise, and is dropped.
constexpr float SmallestMove = 0.0001f;
constexpr int MaxPushes = 8;
/// A contact flatter than this is a floor or a ceiling: no level push would get away from it.
constexpr float LeastWallShare = 0.25f;
/// Ground further down than this is the void.
constexpr float DeepestDrop = 100.0f;
/// Metres a second at which it rises onto a step or sinks from one, which turns the jolt into a short glide.
constexpr float StepSpeed = 3.0f;

}

CharacterController::CharacterController()
{
    SetVisitor(true);
    SetSize(0.4f, 1.8f);
    AfterRead();
}

void CharacterController::Describe(Fields& fields)
{
    CapsuleCollider::Describe(fields);
    fields.Optional("stepHeight", _stepHeight).AtLeast(0.0);
    fields.Optional("slopeLimit", _slopeLimit).AtLeast(0.0).AtMost(80.0);
    fields.Optional("ignores", _ignoredLayers);
}

void CharacterController::AfterRead()
{
    if (Radius() <= 0.0f) {
        throw ContentError("a character's radius must be above 0");
    }
    SetCenter(Axis::Up * Height() / 2.0f);
}

void CharacterController::OnEnable()
{
    CapsuleCollider::OnEnable();
    _velocity = Vec3(0.0f);
    _fallSpeed = 0.0f;
    _isGrounded = true;
}

void CharacterController::Move(Vec3 velocity)
{
    const float seconds = Time::Delta();
    if (!IsActiveAndEnabled() || seconds <= 0.0f) {
        return;
    }
    const Vec3 start = Host().Position();
    Vec3 feet = Walk(start, Flat(velocity) * seconds);
    feet.y = Settle(feet, glm::length(Flat(feet - start)), seconds);

    if (glm::distance(feet, start) < SmallestMove) {
        _velocity = Vec3(0.0f);
        return;
    }
    _velocity = (feet - start) / seconds;
    Host().SetPosition(feet);
    MarkShapeChanged();
}

Vec3 CharacterController::Walk(Vec3 feet, Vec3 way) const
{
    // No stride carries the centre into a wall, however thin the wall or slow the frame.
    const int strides = std::max(CeilToInt(glm::length(way) / (Radius() / 2.0f)), 1);
    const float height = feet.y;
    for (int stride = 0; stride < strides; ++stride) {
        feet = Stride(feet, way / static_cast<float>(strides));
    }
    return {feet.x, height, feet.z};
}

Vec3 CharacterController::Stride(Vec3 feet, Vec3 way) const
{
    std::optional<Vec3> next = FindRoom(feet + way);
    if (!next || glm::dot(*next - feet, way) < 0.0f) {
        // The gap ahead is too narrow, and being thrown back and forth in it would look like trembling. So it stays,
        // unless it is wedged here as well, in which case any way out is welcome.
        return FindRoom(feet).value_or(feet + way + PushFromWalls(feet + way));
    }

    std::optional<RaycastHit> ground = FindGround(*next);
    if (ground && IsTooSteep(*ground) && ground->point.y > feet.y) {
        const Vec3 downhill = Normalized(Flat(ground->normal));
        const Vec3 moved = *next - feet;
        next = FindRoom(*next - downhill * std::min(glm::dot(moved, downhill), 0.0f)).value_or(feet);
        ground = FindGround(*next);
    }
    if (!ground) {
        return FindGround(feet) ? feet : *next;
    }
    // The next stride starts on the slope that this one has climbed.
    return {next->x, std::clamp(ground->point.y, feet.y, feet.y + glm::length(way)), next->z};
}

std::optional<Vec3> CharacterController::FindRoom(Vec3 feet) const
{
    for (int attempt = 0; attempt < MaxPushes; ++attempt) {
        const Vec3 push = PushFromWalls(feet);
        if (push == Vec3(0.0f)) {
            return feet;
        }
        feet += push;
    }
    return std::nullopt;
}

Vec3 CharacterController::PushFromWalls(Vec3 feet) const
{
    const RoundShape body{Radius(), std::max(Height() - _stepHeight, 2.0f * Radius())};
    const Vec3 center = feet + Axis::Up * (_stepHeight + body.height / 2.0f);

    // The deepest only: the other triangles of a wall report its inner edges, whose normals would act as bumps.
    Vec3 push(0.0f);
    float deepest = Slack;
    for (const Overlap& overlap : PerRun<CollisionWorld>::Get().Overlaps(center, body, Obstacles())) {
        const Vec3 away = Flat(overlap.normal);
        if (overlap.depth <= deepest) {
            continue;
        }
        if (glm::length(away) > LeastWallShare) {
            deepest = overlap.depth;
            push = away * ((overlap.depth - Slack / 2.0f) / LengthSquared(away));
        } else if (overlap.depth > Radius() && !dynamic_cast<const MeshCollider*>(overlap.collider)) {
            // Something wide has appeared around it, and the shortest way out is up or down. It makes for the side.
            const Vec3 outwards = Normalized(Flat(feet - overlap.collider->WorldCenter()));
            return (outwards == Vec3(0.0f) ? -Axis::Forward : outwards) * Radius();
        }
    }
    return push;
}

std::optional<RaycastHit> CharacterController::FindGround(Vec3 feet) const
{
    const Vec3 waist = feet + Axis::Up * (_stepHeight + Radius());
    const auto probe = [&](Vec3 offset) {
        return Physics::Raycast(waist + offset, -Axis::Up, DeepestDrop, Obstacles());
    };
    const auto isUnderfoot = [&](const std::optional<RaycastHit>& hit) {
        return hit && std::abs(hit->point.y - feet.y) <= _stepHeight;
    };

    const std::optional<RaycastHit> below = probe(Vec3(0.0f));
    if (isUnderfoot(below) || (below && below->point.y > feet.y)) {
        return below;
    }
    // Over a crack between planks, or at a ledge, the rim of its feet still holds.
    const float rim = Radius() / 2.0f;
    for (const Vec3& offset : {Vec3(rim, 0, rim), Vec3(-rim, 0, -rim), Vec3(rim, 0, -rim), Vec3(-rim, 0, rim)}) {
        if (const auto beside = probe(offset); isUnderfoot(beside) && !IsTooSteep(*beside)) {
            return beside;
        }
    }
    return below;
}

bool CharacterController::IsTooSteep(const RaycastHit& ground) const
{
    return ground.normal.y < std::cos(glm::radians(_slopeLimit));
}

float CharacterController::Settle(Vec3 feet, float walked, float seconds)
{
    const std::optional<RaycastHit> ground = FindGround(feet);
    if (!ground) {
        // Put down below the ground, it comes up; with no ground anywhere, it waits for some.
        const auto overhead = Physics::Raycast(feet + Axis::Up * DeepestDrop, -Axis::Up, DeepestDrop, Obstacles());
        _isGrounded = overhead.has_value();
        _fallSpeed = 0.0f;
        return overhead ? overhead->point.y : feet.y;
    }

    const float groundHeight = ground->point.y;
    const float slopeRise = walked * std::tan(glm::radians(_slopeLimit));
    const float gap = feet.y - groundHeight;
    if (gap <= 0.0f || (_isGrounded && gap <= _stepHeight + slopeRise)) {
        _isGrounded = true;
        _fallSpeed = 0.0f;
        return MoveTowards(feet.y, groundHeight, std::max(slopeRise, StepSpeed * seconds));
    }
    _fallSpeed += Physics::Gravity * seconds;
    _isGrounded = _fallSpeed * seconds >= gap;
    return _isGrounded ? groundHeight : feet.y - _fallSpeed * seconds;
}

}
