/*
 * Animates one strand as a Bezier curve over eight handles that run from the head to a tip on the
 * ground. Initialize stores the order and picks the tip and the wobble; each Update then moves the
 * progression toward 1 or 0, reports when it crosses the deployed mark, and draws the curve up to
 * it. A strand that has begun to shrink does not grow again until the next Initialize. Reset must
 * come between two uses, because Initialize leaves the progression as it is.
 */
#include "game/world/enemies/legs/MimicLeg.h"

#include "engine/core/AngleTurns.h"
#include "engine/render/LineRenderer.h"
#include "game/world/enemies/legs/Mimic.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float MaxRaycastDistance = 20.0f;
constexpr float TipProbeHeight = 5.0f;
constexpr Vec3 AnkleOffset{0.0f, 0.05f, 0.0f};
constexpr float DeployedProgression = 0.9f;
constexpr float TuckedProgression = 0.05f;
/// Where the arch is highest, as a share of the way from the head to the foot.
constexpr float KneeShare = 0.4f;
/// The wobble dies down toward the foot, which has to look planted.
constexpr std::array WobbleWeights{1.0f, 1.0f, 1.0f, 0.5f, 0.25f};
/// Degrees a frame that are added to the swinging turn, so that the wobble never settles into a loop.
constexpr float WobbleDrift = 1.0f;

}

void MimicLeg::Describe(Fields& fields)
{
    fields.Optional("legMinHeight", _legMinHeight);
    fields.Optional("legMaxHeight", _legMaxHeight);
    fields.Optional("handleOffsetMinRadius", _handleOffsetMinRadius);
    fields.Optional("handleOffsetMaxRadius", _handleOffsetMaxRadius);
    fields.Optional("finalFootDistance", _finalFootDistance);
    fields.Optional("minDuration", _minDuration);
    fields.Optional("minRotationSpeed", _minRotationSpeed);
    fields.Optional("maxRotationSpeed", _maxRotationSpeed);
    fields.Optional("minOscillationSpeed", _minOscillationSpeed);
    fields.Optional("maxOscillationSpeed", _maxOscillationSpeed);
    fields.Optional("legsFromAbove", _legsFromAbove);
}

LineRenderer& MimicLeg::GetLineRenderer() const
{
    return Host().Get<LineRenderer>();
}

void MimicLeg::Initialize(const StrandOrder& order)
{
    _order = order;
    const std::optional<Vec3> tip = FindTip();
    _mustGrow = tip.has_value();
    if (!tip) {
        return;
    }
    _handles.back() = *tip;
    _birthTime = Time::Now();
    PickWobble();
}

void MimicLeg::Reset()
{
    GetLineRenderer().SetPoints({});
    _progression = 0.0f;
    _mustGrow = false;
    _isDeployed = false;
    _isTuckingEnabled = false;
}

void MimicLeg::Update()
{
    if (_mustGrow && _isTuckingEnabled && MustLetGo()) {
        _mustGrow = false;
    }
    // Each frame covers a share of what is left: with a coefficient of 5 and 0.02 seconds it goes
    // 0, 0.1, 0.19. It nears its end ever more slowly, so landing and vanishing are judged at 0.9
    // and 0.05.
    _progression = Lerp(_progression, _mustGrow ? 1.0f : 0.0f, _order.growCoefficient * Time::Delta());
    ReportDeployment();

    // A new strand is below the tucked mark as well, and only _mustGrow keeps it from being tucked
    // at once.
    if (_mustGrow || _progression >= TuckedProgression) {
        SetHandles();
        DrawCurve();
    } else {
        GetLineRenderer().SetPoints({});
        // Last, because the body's handler resets this strand and returns it to the pool.
        Tucked.Raise(*this);
    }
}

std::optional<Vec3> MimicLeg::FindTip() const
{
    // Each strand draws its own direction, so the strands of a leg share a foot but end in
    // different tips around it.
    const Vec2 spread = Normalized(Random::Cosmetic().InsideUnitCircle()) * _finalFootDistance;
    const Vec3 above = _order.footPosition + Vec3(spread.x, TipProbeHeight, spread.y);
    const auto hit = Physics::Raycast(above, -Axis::Up, MaxRaycastDistance, Mimic::Footholds());
    return hit ? std::optional(hit->point) : std::nullopt;
}

void MimicLeg::PickWobble()
{
    RandomStream& random = Random::Cosmetic();
    for (Vec3& offset : _handleOffsets) {
        offset = random.OnUnitSphere() * random.Range(_handleOffsetMinRadius, _handleOffsetMaxRadius);
    }
    _legHeight = random.Range(_legMinHeight, _legMaxHeight);
    _rotationSpeed = random.Range(_minRotationSpeed, _maxRotationSpeed);
    _oscillationSpeed = random.Range(_minOscillationSpeed, _maxOscillationSpeed);
    _oscillationProgress = 0.0f;
}

bool MimicLeg::MustLetGo() const
{
    const float age = Time::Now() - _birthTime;
    if (age >= _order.lifeTime) {
        return true;
    }
    // From the ankle, because a ray that starts on the ground may hit it.
    const Vec3 ankle = _order.footPosition + AnkleOffset;
    const Vec3 toHead = _order.head->Position() - ankle;
    // A newly grown strand is given a moment before distance counts, but its lifetime and a
    // blocked line count at any age.
    const bool isLeftBehind = age >= _minDuration && glm::length(Flat(toHead)) > _order.maxLegDistance;
    return isLeftBehind || Physics::Raycast(ankle, toHead, MaxRaycastDistance, Mimic::Footholds());
}

void MimicLeg::ReportDeployment()
{
    const bool isDeployed = _progression > DeployedProgression;
    // Raised only on a crossing. Update calls this before it may raise Tucked, so even a strand
    // that falls past both marks in one frame is taken off the body's count first.
    if (std::exchange(_isDeployed, isDeployed) != isDeployed) {
        Deployed.Raise(isDeployed);
    }
}

void MimicLeg::SetHandles()
{
    const Vec3 head = _order.head->Position();
    const Vec3 ankle = _order.footPosition + AnkleOffset;
    Vec3 knee = Lerp(head, ankle, KneeShare);
    if (!_legsFromAbove) {
        knee.y = head.y + _legHeight;
    }
    // The head is read anew each frame, while the tip in the last handle stays where Initialize
    // found it.
    _handles = {head, Lerp(head, knee, 0.5f), knee, Lerp(knee, ankle, 0.25f), Lerp(knee, ankle, 0.5f),
        Lerp(knee, ankle, 0.75f), ankle, _handles.back()};

    // Turned while the handles are still at rest, so that the axes do not depend on the wobble
    // itself.
    RotateHandleOffsets();
    for (int index = 0; index < WobblingHandlesCount; ++index) {
        _handles[index + 1] += _handleOffsets[index] * WobbleWeights[index];
    }
}

void MimicLeg::RotateHandleOffsets()
{
    _oscillationProgress = Repeat(_oscillationProgress + Time::Delta() * _oscillationSpeed, 360.0f);
    // At 100 degrees a second and 0.02 seconds the turn swings between 3 and -1 degrees a frame,
    // the drift included.
    const AngleTurns turns(_rotationSpeed * Time::Delta() * std::cos(glm::radians(_oscillationProgress)) + WobbleDrift);
    for (int index = 0; index < WobblingHandlesCount; ++index) {
        _handleOffsets[index] = turns.About(_handles[index + 2] - _handles[index]) * _handleOffsets[index];
    }
}

MimicLeg::HandleWeights MimicLeg::WeightsAt(float share)
{
    // The Bezier curve in Bernstein's form: a weight for each handle, rather than De Casteljau's construction, whose
    // work grows with the square of the handles and which every strand of every leg repeats for each sample.
    constexpr int Degree = HandlesCount - 1;
    static_assert(Degree == 7, "the binomials below are those of the seventh degree");
    constexpr HandleWeights Binomials{1.0f, 7.0f, 21.0f, 35.0f, 35.0f, 21.0f, 7.0f, 1.0f};
    const float rest = 1.0f - share;
    HandleWeights shares{};
    HandleWeights rests{};
    shares[0] = 1.0f;
    rests[0] = 1.0f;
    for (int power = 1; power < HandlesCount; ++power) {
        shares[power] = shares[power - 1] * share;
        rests[power] = rests[power - 1] * rest;
    }
    HandleWeights weights{};
    for (int index = 0; index < HandlesCount; ++index) {
        // Halfway along, each product of powers is 1/128, so the weights are 1, 7, 21, 35, 35, 21,
        // 7 and 1 of 128 and add up to 1.
        weights[index] = Binomials[index] * shares[index] * rests[Degree - index];
    }
    return weights;
}

Vec3 MimicLeg::PointAt(const HandleWeights& weights) const
{
    Vec3 point(0.0f);
    for (int index = 0; index < HandlesCount; ++index) {
        point += _handles[index] * weights[index];
    }
    return point;
}

void MimicLeg::DrawCurve()
{
    const auto resolution = static_cast<float>(_order.legResolution);
    // Reset leaves the table alone, so a reused strand rebuilds it only when the resolution
    // differs.
    if (_stepWeights.size() != static_cast<size_t>(_order.legResolution)) {
        _stepWeights.clear();
        for (int step = 0; step < _order.legResolution; ++step) {
            _stepWeights.push_back(WeightsAt(static_cast<float>(step) / resolution));
        }
    }
    // At a resolution of 40 and a progression of 0.51 this is 21: samples at 0 to 20 fortieths,
    // then the loose end at exactly 0.51.
    const int wholeSteps = CeilToInt(_progression * resolution);
    _samples.clear();
    for (int step = 0; step < wholeSteps; ++step) {
        // The progression never passes 1, and so no step passes the table.
        _samples.push_back(PointAt(_stepWeights.at(step)));
    }
    _samples.push_back(PointAt(WeightsAt(_progression)));
    GetLineRenderer().SetPoints(_samples);
}

}
