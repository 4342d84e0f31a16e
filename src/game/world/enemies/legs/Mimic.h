#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Orvo {
class SimpleStandalonePool;
}

namespace Dustreach::Gameplay {

class MimicLeg;

/// A body with no fixed legs. It keeps throwing new ones at the ground ahead, and lets go of the old ones as long as
/// enough others hold it up. The legs are only for show: something else moves the body.
class Mimic final : public Component {
public:
    Event<MimicLeg&> LegCreated;
    /// Raised once for every living strand, whenever one of them reaches or leaves the ground.
    Event<> LegDeployed;
    Event<> LegTucked;

    /// What a leg can stand on, or be cut off by.
    [[nodiscard]] static const ColliderFilter& Footholds();
    /// The ground below a point, or a little above it.
    [[nodiscard]] static std::optional<Vec3> FindFoothold(Vec3 point);

    void Describe(Fields& fields) override;

    [[nodiscard]] Renderer& MainRenderer() const { return *_mainRenderer; }
    [[nodiscard]] const Asset<Template>& LegTemplate() const { return _legTemplate; }
    /// Counted in strands.
    [[nodiscard]] int MaxLegsCount() const { return _numberOfLegs * _partsPerLeg; }
    /// Above 0 only when the body is flung, so that its legs reach further and grow faster.
    [[nodiscard]] float GetSpeedMultiplier() const;

    /// It grows nothing before it has been given its strands' pool.
    void Prewarm(std::shared_ptr<Orvo::SimpleStandalonePool> legsPool) { _legsPool = std::move(legsPool); }
    /// Freezes or thaws the body together with its strands.
    void Enable(bool isEnabled);
    /// Gives every strand back at once.
    void OnBeforeRelease();

private:
    void OnEnable() override;
    void Update() override;

    [[nodiscard]] bool HasAllLegs() const { return std::ssize(_activeLegs) >= MaxLegsCount(); }
    [[nodiscard]] Vec3 PickAim() const;
    void TryPlaceLeg();
    void CreateStrand(Vec3 foot, float lifeTime);
    void ReleaseStrand(MimicLeg& strand);
    void OnLegDeployed(bool isDeployed);
    void OnLegTucked(MimicLeg& strand);

    Handle<Renderer> _mainRenderer;
    Handle<SceneObject> _head;
    Asset<Template> _legTemplate;
    int _numberOfLegs = 5;
    int _partsPerLeg = 4;
    int _minimumAnchoredParts = 6;
    float _minLegLifetime = 5.0f;
    float _maxLegLifetime = 15.0f;
    float _newLegRadius = 3.0f;
    float _minLegDistance = 4.5f;
    float _maxLegDistance = 6.3f;
    int _legResolution = 40;
    float _minGrowCoefficient = 4.5f;
    float _maxGrowCoefficient = 6.5f;
    float _newLegCooldown = 0.3f;
    Vec2 _legsOffsetRandomness{0.5f, 1.0f};

    std::shared_ptr<Orvo::SimpleStandalonePool> _legsPool;
    std::vector<Handle<MimicLeg>> _activeLegs;
    int _deployedLegsCount = 0;
    float _nextLegCreationTime = 0.0f;
    Vec3 _previousPosition{0.0f};
    /// How far the body moved in the last frame.
    Vec3 _displacement{0.0f};
};

}
