/*
 * Implements four independent scene components: a fade by distance, a railway joint's animation, a
 * trigger that plays effects, and an object that copies another's orientation. They share no
 * state, and each works from its own described fields.
 */
#include "game/world/props/SceneProps.h"

#include "audio/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/upgradables/UpgradableObject.h"

namespace Dustreach::Gameplay {

namespace {
// Between these two distances the distance itself serves as the alpha, so the fade starts close to
// opaque.
constexpr float FadeStartDistance = 0.986f;
constexpr float VanishDistance = 0.4f;
}

void Fade_Out_On_Close_By::Describe(Fields& fields)
{
    fields.Add("target", _target);
    fields.Add("targetToFade", _targetToFade);
}

void Fade_Out_On_Close_By::Update()
{
    const float distance = glm::distance(Host().Position(), _target->Position());
    if (distance < FadeStartDistance) {
        Material& material = _targetToFade->GetMaterial();
        // At a distance of 0.7 the alpha is 0.7; at 0.39 it is 0 instead of 0.39.
        material.SetColor(
            MaterialProperty::BaseColor, material.BaseColor().WithAlpha(distance < VanishDistance ? 0.0f : distance));
        // Once the target is nearer than the vanish distance the component turns itself off, so
        // the renderer stays transparent when the target moves away.
        SetEnabled(distance >= VanishDistance);
    }
}

void RailwayAnimation::Describe(Fields& fields)
{
    fields.Add("railwayHandle", _railwayHandle);
    fields.Add("animation", _animation);
}

void RailwayAnimation::OnEnable()
{
    if (_railwayHandle && _animation) {
        // The present level is shown at once, because the event only reports later changes.
        Show(_railwayHandle->Level());
        _railwayHandle->Upgraded.Subscribe(this, &RailwayAnimation::Show);
    }
}

void RailwayAnimation::Show(int level) const
{
    _animation->Play(level > 0 ? "Railway_segmentSideJoint_active" : "Railway_segmentSideJoint_unactive");
}

void PlayEffectArea::Describe(Fields& fields)
{
    fields.Add("particleSystems", _particleSystems);
    fields.Optional("soundEffect", _soundEffect);
    fields.Optional("activations", _activations);
    fields.Optional("affectedLayers", _affectedLayers);
}

void PlayEffectArea::OnCreate()
{
    Host().Get<Collider>().TriggerEntered.Subscribe(this, &PlayEffectArea::HandleEntry);
}

void PlayEffectArea::HandleEntry(const Component& visitor)
{
    // Zero means used up, while a negative count passes this test every time.
    if (_activations != 0 && _affectedLayers.Contains(visitor.Host().GetLayer())) {
        // A count of 2 goes to 1 and then 0, but -1 stays -1 and never runs out.
        _activations -= _activations > 0 ? 1 : 0;
        for (const Handle<ParticleSystem>& particles : _particleSystems) {
            particles->Play();
            Play3D(_soundEffect, Host().Position());
        }
    }
    // With no activations left the collider is switched off, so no further entries are reported.
    if (_activations == 0) {
        Host().Get<Collider>().SetEnabled(false);
    }
}

void LookAtObject::Describe(Fields& fields)
{
    fields.Optional("object", _object);
}

void LookAtObject::LateUpdate()
{
    if (!_object) {
        // The main camera is looked up until there is one, and is then kept in the handle.
        if (Camera* camera = Camera::Main()) {
            _object = &camera->Host();
        }
    }
    if (_object) {
        // This takes over the object's orientation and does not turn toward its position, so the
        // two stay parallel.
        Host().SetRotation(LookRotation(_object->Forward(), _object->Up()));
    }
}

}
