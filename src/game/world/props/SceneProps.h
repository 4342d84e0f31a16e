#pragma once

#include "game/world/CharacterTrigger.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
}

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::Gameplay {

class UpgradableObject;

/// An arrow on the ground that goes once the character reaches it.
class DirectionPointer final : public CharacterTrigger {
private:
    void OnCharacterEntered(Character&) override { Host().SetActive(false); }
};

/// Fades a renderer as a target comes within a metre, and for good once that is close.
class Fade_Out_On_Close_By final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Handle<SceneObject> _target;
    Handle<Renderer> _targetToFade;
};

/// The joint of a railway, which follows its lever.
class RailwayAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { EndSubscriptions(); }
    void Show(int level) const;

    Handle<UpgradableObject> _railwayHandle;
    Handle<Animator> _animation;
};

/// Plays particles and a sound when something enters its trigger.
class PlayEffectArea final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HandleEntry(const Component& visitor);

    std::vector<Handle<ParticleSystem>> _particleSystems;
    Asset<VarnekAudio::SoundEffect> _soundEffect;
    /// Negative for no limit.
    int _activations = 1;
    LayerMask _affectedLayers = LayerMask::All();
};

/// Keeps facing the way its object faces: the main camera's, unless another is given.
class LookAtObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Handle<SceneObject> _object;
};

}
