#pragma once

#include "engine/animation/Tween.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/gameplay/effects/VisualEffectType.h"

namespace Dustreach::Gameplay {

/// A gun in the character's hands.
class GunView final : public Component {
public:
    /// With the character's position.
    Event<Vec3> GunShootVfxPlayed;
    Event<> GunShownSoundEvent;
    Event<> GunHiddenSoundEvent;

    void Describe(Fields& fields) override;

    // Neither sounds when it is immediate.
    void Show(bool immediately, bool withSound);
    void Hide(bool immediately, bool withSound);
    void StopAnimations() { _scaling.Kill(); }

    [[nodiscard]] bool IsShown() const { return _isShown; }
    [[nodiscard]] SceneObject& BarrelTip() const { return *_tip; }
    [[nodiscard]] CharacterGunHolder Holder() const { return _holder; }
    [[nodiscard]] const GunAnimationClips& AnimationClips() const { return _animationClips; }
    /// The effect that follows the barrel, and the one that is left in the world.
    [[nodiscard]] VisualEffectType VFXOnShoot() const { return _vfxOnShoot; }
    [[nodiscard]] VisualEffectType StaticVFXOnShoot() const { return _staticVFXOnShoot; }

private:
    Handle<SceneObject> _tip;
    CharacterGunHolder _holder = CharacterGunHolder::OneHand;
    GunAnimationClips _animationClips;
    VisualEffectType _vfxOnShoot = VisualEffectType::None;
    VisualEffectType _staticVFXOnShoot = VisualEffectType::None;
    Tween _scaling;
    bool _isShown = false;
};

}
