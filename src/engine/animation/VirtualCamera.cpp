/*
 * Moves virtual cameras after their targets and shows the chosen one through the real camera. In
 * each step `CameraBrain` tracks the enabled virtual cameras of its own scene, picks one by
 * priority, and starts a blend if that is not the live one. It then mixes the view at the start of
 * the blend with the chosen camera's current pose. A virtual camera keeps a damped anchor, which
 * trails the target, and an offset from it; their sum is its position.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"

namespace Engine {

namespace {

/// A target this many metres from where it was has been teleported, and is not chased across the map.
constexpr float TeleportDistance = 8.0f;

/// The share of a lag that closes in a frame; two short frames close as much as one long one.
float CatchUp(float seconds, float damping)
{
    // With a damping of 0.12, a frame of 0.12 seconds closes 63 percent of the lag. No damping
    // closes it at once, and must not reach the division.
    return damping > 0.0f ? 1.0f - std::exp(-seconds / damping) : 1.0f;
}

}

void VirtualCamera::Describe(Fields& fields)
{
    fields.Optional("fieldOfView", _fieldOfView).AtLeast(1.0).AtMost(170.0);
    fields.Optional("priority", _priority);
    // Goes into `_firstTarget`, because following also means measuring an offset, which `OnStart`
    // leaves to `Follow`.
    fields.Optional("follow", _firstTarget);
    fields.Optional("distance", _distance);
    fields.Optional("damping", _damping).AtLeast(0.0);
    fields.Optional("zoomDamping", _zoomDamping).AtLeast(0.0);
    fields.Optional("blendIn", _blendIn);
    fields.Optional("blendOut", _blendOut);
}

void VirtualCamera::Follow(SceneObject* target)
{
    _target = target;
    // A target set from code before `OnStart` must not be replaced there by the one from content.
    _firstTarget = nullptr;
    if (target) {
        _anchor = target->Position();
        const Vec3 direction = Normalized(Host().Position() - _anchor);
        const float distance = _distance.value_or(glm::distance(Host().Position(), _anchor));
        // From (0, 3, -4) with the target at the origin, a set distance of 10 gives the offset (0,
        // 6, -8). A camera right on its target has no direction to keep, so it backs away against
        // its own forward.
        _offset = (direction == Vec3(0.0f) ? -Host().Forward() : direction) * distance;
    }
}

void VirtualCamera::Place(Vec3 position, Quat rotation)
{
    Host().SetPosition(position);
    Host().SetRotation(rotation);
    // Measures the offset from the new pose. Otherwise the next `Track` would carry the camera
    // back to its old place.
    Follow(Target());
}

void VirtualCamera::SetBlends(std::optional<float> in, std::optional<float> out)
{
    _blendIn = in;
    _blendOut = out;
}

void VirtualCamera::OnStart()
{
    if (_firstTarget) {
        Follow(_firstTarget.Get());
    }
}

void VirtualCamera::OnEnable()
{
    EnabledList<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable()
{
    EnabledList<VirtualCamera>::Remove(*this);
}

void VirtualCamera::Track(float seconds)
{
    if (!_target) {
        return;
    }
    const Vec3 target = _target->Position();
    // Measured from the trailing anchor, so a target fast enough to get more than 8 metres ahead
    // of it snaps too.
    const bool isTeleported = glm::distance(target, _anchor) > TeleportDistance;
    _anchor = isTeleported ? target : Lerp(_anchor, target, CatchUp(seconds, _damping));
    // Both ends of this blend lie along the same direction, so the offset changes its length and
    // not its angle.
    if (_distance) {
        _offset = Lerp(_offset, Normalized(_offset) * *_distance, CatchUp(seconds, _zoomDamping));
    }
    Host().SetPosition(_anchor + _offset);
}

void CameraBrain::Describe(Fields& fields)
{
    fields.Optional("blend", _defaultBlendSeconds).AtLeast(0.0);
    fields.Optional("ease", _ease);
}

void CameraBrain::OnEnable()
{
    PhasedComponent::OnEnable();
    // With nothing shown yet, `SwitchTo` picks a blend of zero seconds, which makes the cut.
    _live = nullptr;
    _shown.reset();
}

void CameraBrain::Step()
{
    VirtualCamera* chosen = TrackAndChoose();
    if (!chosen) {
        return;
    }
    if (chosen != Live()) {
        SwitchTo(*chosen);
    }
    _blendAge += Time::Delta();
    // A blend of zero seconds never counts as blending, so the division is safe from zero. The
    // chosen camera's pose is read afresh each frame, so a blend ends on a moving camera without a
    // jump.
    const float share = IsBlending() ? Evaluate(_ease, _blendAge / _blendSeconds) : 1.0f;
    Show({Lerp(_blendStart.position, chosen->Host().Position(), share),
        Slerp(_blendStart.rotation, chosen->Host().Rotation(), share),
        Lerp(_blendStart.fieldOfView, chosen->FieldOfView(), share)});
}

VirtualCamera* CameraBrain::TrackAndChoose()
{
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* camera : EnabledList<VirtualCamera>::All()) {
        // While one scene gives way to the next, both are loaded.
        if (&camera->Host().Root() != &Host().Root()) {
            continue;
        }
        // Cameras that are not chosen are tracked as well, so that a blend to one finds it already
        // caught up with its target.
        camera->Track(Time::Delta());
        if (!chosen || camera->_priority >= chosen->_priority) {
            chosen = camera;
        }
    }
    return chosen;
}

void CameraBrain::SwitchTo(VirtualCamera& camera)
{
    // The old camera's blend out counts only if it was switched off or destroyed. If it is merely
    // outranked, the brain's default applies; the new camera's blend in goes before both.
    const bool isLiveGone = !_live || !_live->IsActiveAndEnabled();
    const float blendOut = isLiveGone ? _liveBlendOut.value_or(_defaultBlendSeconds) : _defaultBlendSeconds;
    _blendSeconds = _shown ? camera._blendIn.value_or(blendOut) : 0.0f;
    _blendAge = 0.0f;
    // From what is on the screen, so that a blend that interrupts another does not jump.
    _blendStart = _shown.value_or(View{});
    _live = camera;
    _liveBlendOut = camera._blendOut;
}

void CameraBrain::Show(const View& view)
{
    // Stays as it is while no camera can be chosen, so the next one blends from the last view
    // shown.
    _shown = view;
    Host().SetPosition(view.position);
    Host().SetRotation(view.rotation);
    Host().Get<Camera>().SetFieldOfView(view.fieldOfView);
}

}
