/*
 * Grows and drops the strands that seem to carry a moving body. While there is room and the
 * cooldown is over, a frame aims a ray at the ground and takes a bundle of strands from the pool
 * for the foothold it finds. The strands report back through their events: how many stand on the
 * ground decides whether they may let go, and one that has shrunk away returns to the pool.
 * Nothing grows until Prewarm has handed over a pool.
 */
#include "game/world/enemies/legs/Mimic.h"

#include "engine/core/PerRun.h"
#include "engine/render/MeshJoiner.h"
#include "framework/pools/SimpleStandalonePool.h"
#include "game/world/enemies/legs/MimicLeg.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float ProbeHeight = 10.0f;
/// Metres in one frame from which a body counts as flung.
constexpr float FlungDisplacement = 1.25f;

/// Looked up by the layers' names once in a run rather than for each ray.
struct FootholdFilter {
    ColliderFilter filter{
        ~LayerMask::Of({"Enemy", "Character", "FootstepSurface", "AmbientArea", "NotClimbable", "DoorTrigger"}),
        Triggers::Ignore};
};

}

const ColliderFilter& Mimic::Footholds()
{
    return PerRun<FootholdFilter>::Get().filter;
}

std::optional<Vec3> Mimic::FindFoothold(Vec3 point)
{
    // Starting above the point also finds ground that rises over it: for a point at height 2 the
    // ray starts at 12.
    const auto hit = Physics::Raycast(
        point + Axis::Up * ProbeHeight, -Axis::Up, std::numeric_limits<float>::infinity(), Footholds());
    return hit ? std::optional(hit->point) : std::nullopt;
}

void Mimic::Describe(Fields& fields)
{
    fields.Add("legTemplate", _legTemplate);
    fields.Add("mainRenderer", _mainRenderer);
    fields.Add("head", _head);
    // With 0 here or in the parts, MaxLegsCount would be 0 and HasAllLegs true from the start, so
    // no leg would ever grow.
    fields.Optional("numberOfLegs", _numberOfLegs).AtLeast(1);
    fields.Optional("partsPerLeg", _partsPerLeg).AtLeast(1);
    fields.Optional("minimumAnchoredParts", _minimumAnchoredParts);
    fields.Optional("minLegLifetime", _minLegLifetime);
    fields.Optional("maxLegLifetime", _maxLegLifetime);
    fields.Optional("newLegRadius", _newLegRadius);
    fields.Optional("minLegDistance", _minLegDistance);
    fields.Optional("maxLegDistance", _maxLegDistance);
    fields.Optional("legResolution", _legResolution).AtLeast(1);
    fields.Optional("minGrowCoefficient", _minGrowCoefficient);
    fields.Optional("maxGrowCoefficient", _maxGrowCoefficient);
    fields.Optional("newLegCooldown", _newLegCooldown);
    fields.Optional("legsOffsetRandomness", _legsOffsetRandomness);
}

float Mimic::GetSpeedMultiplier() const
{
    // A move of 1.25 in one frame gives 0 and one of 2.5 gives 1; slower moves would come out
    // negative and are held at 0.
    return std::max(0.0f, glm::length(_displacement) / FlungDisplacement - 1.0f);
}

void Mimic::Enable(bool isEnabled)
{
    SetEnabled(isEnabled);
    for (const Handle<MimicLeg>& strand : _activeLegs) {
        strand->SetEnabled(isEnabled);
    }
}

void Mimic::OnBeforeRelease()
{
    for (const Handle<MimicLeg>& strand : std::exchange(_activeLegs, {})) {
        ReleaseStrand(*strand);
    }
    // The strands were unsubscribed before they could report leaving the ground, so their count
    // has to be cleared by hand.
    _deployedLegsCount = 0;
}

void Mimic::OnEnable()
{
    // The way that it came while frozen is not one frame's leap.
    _previousPosition = Host().Position();
}

void Mimic::Update()
{
    const Vec3 position = Host().Position();
    _displacement = position - std::exchange(_previousPosition, position);
    if (_legsPool && !HasAllLegs() && Time::Now() >= _nextLegCreationTime) {
        TryPlaceLeg();
    }
}

Vec3 Mimic::PickAim() const
{
    RandomStream& random = Random::Cosmetic();
    const float strayDistance = random.Range(_legsOffsetRandomness.x, _legsOffsetRandomness.y);
    const Vec2 stray = Normalized(random.InsideUnitCircle()) * strayDistance;
    Vec3 reach = Normalized(_displacement) * _newLegRadius + Vec3(stray.x, 0.0f, stray.y)
        + _head->Forward() * GetSpeedMultiplier();
    // With the default numbers a level move gives 3, and a stray of 1 the same way makes 4, which
    // is stretched to 4.5.
    if (glm::length(Flat(reach)) < _minLegDistance) {
        reach = Normalized(reach) * _minLegDistance;
    }
    return _head->Position() + reach;
}

void Mimic::TryPlaceLeg()
{
    const std::optional<Vec3> foothold = FindFoothold(PickAim());
    // Without a foothold no cooldown starts, so the next frame tries again with a new aim.
    if (!foothold) {
        return;
    }
    const float lifeTime = Random::Cosmetic().Range(_minLegLifetime, _maxLegLifetime);
    for (int part = 0; part < _partsPerLeg; ++part) {
        if (HasAllLegs()) {
            // A leg that came out short starts no cooldown.
            return;
        }
        CreateStrand(*foothold, lifeTime);
    }
    _nextLegCreationTime = Time::Now() + _newLegCooldown;
}

void Mimic::CreateStrand(Vec3 foot, float lifeTime)
{
    auto* strand = _legsPool->TryGet<MimicLeg>();
    if (!strand) {
        return;
    }
    strand->Host().SetParent(&Host());
    strand->Initialize({.head = _head,
        .footPosition = foot,
        .legResolution = _legResolution,
        .maxLegDistance = _maxLegDistance,
        .growCoefficient = Random::Cosmetic().Range(_minGrowCoefficient, _maxGrowCoefficient) + GetSpeedMultiplier(),
        .lifeTime = lifeTime});
    // Its last body may have given it back frozen.
    strand->SetEnabled(true);
    strand->Deployed.Subscribe(this, &Mimic::OnLegDeployed);
    strand->Tucked.Subscribe(this, &Mimic::OnLegTucked);
    _activeLegs.emplace_back(strand);
    // Raised before the renderers join, so that MimicAppearance can set the shared material on the
    // strand and the joiner first.
    LegCreated.Raise(*strand);
    // All the strands of a body are drawn in one call.
    if (auto* joiner = Host().Find<MeshJoiner>()) {
        for (Renderer* renderer : strand->Host().FindAll<Renderer>()) {
            joiner->Join(*renderer);
        }
    }
}

void Mimic::ReleaseStrand(MimicLeg& strand)
{
    // The pool may hand this strand to another body, and its events must then no longer reach this
    // one.
    strand.Deployed.Unsubscribe(this);
    strand.Tucked.Unsubscribe(this);
    if (auto* joiner = Host().Find<MeshJoiner>()) {
        for (Renderer* renderer : strand.Host().FindAll<Renderer>()) {
            joiner->Leave(*renderer);
        }
    }
    strand.Reset();
    _legsPool->Release(strand);
}

void Mimic::OnLegDeployed(bool isDeployed)
{
    _deployedLegsCount += isDeployed ? 1 : -1;
    for (const Handle<MimicLeg>& strand : _activeLegs) {
        // With the default of 6, the sixth strand to land lets the living ones tuck, and a drop to
        // five forbids it again; one already shrinking carries on.
        strand->EnableTucking(_deployedLegsCount >= _minimumAnchoredParts);
        LegDeployed.Raise();
    }
}

void Mimic::OnLegTucked(MimicLeg& strand)
{
    std::erase(_activeLegs, &strand);
    ReleaseStrand(strand);
    LegTucked.Raise();
}

}
