/*
 * Throws a pickup into the world: Launch stores what it carries, grows it from nothing and gives
 * its body a random velocity, and Stop halts the body again.
 */
#include "game/world/drops/Item3d.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Image.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float SlowestSideways = 0.5f;
constexpr float FastestSideways = 2.0f;
constexpr float UpwardSpeed = 2.0f;
constexpr float GrowSeconds = 0.55f;

Vec3 RandomLaunchVelocity()
{
    Vec3 velocity(0.0f, UpwardSpeed, 0.0f);
    velocity.x = Random::Range(SlowestSideways, FastestSideways);
    velocity.z = Random::Range(SlowestSideways, FastestSideways);
    // The sign is drawn apart from the speed, so each sideways axis moves at 0.5 to 2 either way
    // and the pickup never goes straight up.
    velocity.x *= Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    velocity.z *= Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    return velocity;
}

}

void Item3d::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
}

void Item3d::Launch(Vec3 initialPosition, float despawnTime, ItemDropConfig share, Asset<Sprite> sprite, Vec3 maxScale)
{
    _share = share;
    _despawnTime = despawnTime;
    _icon->SetSprite(std::move(sprite));
    Host().SetPosition(initialPosition);
    Tweens::Scale(this, Host(), maxScale, GrowSeconds).From(0.0f).Eased(Ease::OutBack);
    Host().Get<RigidBody>().SetVelocity(RandomLaunchVelocity());
}

void Item3d::Stop()
{
    Host().Get<RigidBody>().Stop();
}

}
