#include "engine/physics/RigidBody.h"

namespace Engine {

namespace {

constexpr int MaxBouncesPerStep = 3;
/// It stops this far short of a surface, so that its next sweep starts clear of it.
constexpr float Clearance = 0.005f;
/// Metres a second: an impact slower than this does not bounce, and a slide slower than this ends.
constexpr float LeastBounceSpeed = 0.8f;
constexpr float RestSpeed = 0.05f;
/// The upward share of a normal from which a surface is a floor.
constexpr float FloorShare = 0.7f;

}

void RigidBody::SetVelocity(Vec3 velocity)
{
    _velocity = velocity;
    _isResting = false;
}

void RigidBody::Stop()
{
    _velocity = Vec3(0.0f);
    _isResting = true;
}

void RigidBody::Describe(Fields& fields)
{
    fields.Optional("radius", _radius).AtLeast(0.01);
    fields.Optional("bounciness", _bounciness).AtLeast(0.0).AtMost(1.0);
    fields.Optional("friction", _friction).AtLeast(0.0);
    fields.Optional("ignores", _ignoredLayers);
}

void RigidBody::OnEnable()
{
    PhasedComponent::OnEnable();
    _isResting = false;
}

void RigidBody::Step()
{
    float seconds = Time::Delta();
    if (_isResting || seconds <= 0.0f) {
        return;
    }
    _velocity.y -= Physics::Gravity * seconds;

    const ColliderFilter obstacles(~_ignoredLayers, Triggers::Ignore);
    Vec3 position = Host().Position();
    for (int bounce = 0; bounce < MaxBouncesPerStep && !_isResting; ++bounce) {
        const float way = glm::length(_velocity) * seconds;
        const auto hit = Physics::SphereCast(position, _radius, _velocity, way, obstacles);
        if (!hit) {
            position += _velocity * seconds;
            break;
        }
        position += Normalized(_velocity) * hit->distance + hit->normal * Clearance;
        seconds *= 1.0f - hit->distance / way;
        Bounce(hit->normal);
    }
    Host().SetPosition(position);
}

void RigidBody::Bounce(Vec3 normal)
{
    const float impact = std::max(-glm::dot(_velocity, normal), 0.0f);
    const float rebound = impact > LeastBounceSpeed ? impact * _bounciness : 0.0f;
    const Vec3 slide = MoveTowards(_velocity + normal * impact, Vec3(0.0f), impact * _friction);
    _velocity = slide + normal * rebound;
    if (normal.y > FloorShare && glm::length(_velocity) < RestSpeed) {
        Stop();
    }
}

}
