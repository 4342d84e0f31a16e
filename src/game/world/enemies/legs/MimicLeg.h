#pragma once

#include "game/Prelude.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Dustreach::Gameplay {

/// What a body decides about a strand that it grows.
struct StrandOrder {
    Handle<SceneObject> head;
    Vec3 footPosition{0.0f};
    /// Samples along a full-grown strand.
    int legResolution = 1;
    /// It lets go once the head is this far from the foot, measured along the ground.
    float maxLegDistance = 0.0f;
    float growCoefficient = 0.0f;
    float lifeTime = 0.0f;
};

/// One strand of a leg: a writhing curve that grows from the head to a foothold, holds on, and shrinks back.
class MimicLeg final : public Component {
public:
    /// True when it has reached the ground, false when it has left it again.
    Event<bool> Deployed;
    /// Nothing of it shows any more.
    Event<MimicLeg&> Tucked;

    void Describe(Fields& fields) override;

    [[nodiscard]] LineRenderer& GetLineRenderer() const;
    [[nodiscard]] bool IsDeployed() const { return _isDeployed; }

    /// A strand whose tip finds no ground is tucked in its first frame.
    void Initialize(const StrandOrder& order);
    void EnableTucking(bool isEnabled) { _isTuckingEnabled = isEnabled; }
    /// Makes it as it was before it first grew.
    void Reset();

private:
    static constexpr int HandlesCount = 8;
    static constexpr int WobblingHandlesCount = 5;

    void Update() override;

    [[nodiscard]] std::optional<Vec3> FindTip() const;
    void PickWobble();
    [[nodiscard]] bool MustLetGo() const;
    void ReportDeployment();
    void SetHandles();
    void RotateHandleOffsets();
    using HandleWeights = std::array<float, HandlesCount>;
    [[nodiscard]] static HandleWeights WeightsAt(float share);
    [[nodiscard]] Vec3 PointAt(const HandleWeights& weights) const;
    void DrawCurve();

    float _legMinHeight = 0.8f;
    float _legMaxHeight = 1.6f;
    float _handleOffsetMinRadius = 0.3f;
    float _handleOffsetMaxRadius = 0.7f;
    float _finalFootDistance = 0.2f;
    float _minDuration = 0.3f;
    float _minRotationSpeed = 40.0f;
    float _maxRotationSpeed = 160.0f;
    float _minOscillationSpeed = 30.0f;
    float _maxOscillationSpeed = 120.0f;
    bool _legsFromAbove = false;

    StrandOrder _order;
    std::array<Vec3, HandlesCount> _handles{};
    std::array<Vec3, WobblingHandlesCount> _handleOffsets{};
    std::vector<Vec3> _samples;
    /// The handles' weights at each whole step of the resolution that it was grown with last: every frame samples the
    /// curve there.
    std::vector<HandleWeights> _stepWeights;
    float _legHeight = 0.0f;
    float _rotationSpeed = 0.0f;
    float _oscillationSpeed = 0.0f;
    float _oscillationProgress = 0.0f;
    float _progression = 0.0f;
    float _birthTime = 0.0f;
    bool _mustGrow = false;
    bool _isDeployed = false;
    bool _isTuckingEnabled = false;
};

}
