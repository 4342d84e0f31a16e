#pragma once

#include "game/models/ModelBase.h"
#include "game/models/ModelListeners.h"

namespace Dustreach {
class CombatRemoteSettings;
class EquipmentManager;
class Gun;
class IModelsHolder;
}

namespace Dustreach::Gameplay {

class Character;
class EnemiesSpawnModel;
class Enemy;
class InputModel;
class WorldSpaceUIModel;

/// `InCombat` is having a target while the player steers.
ENGINE_ENUM(CharacterCombatState, NotInCombat, InCombat, Shooting);

struct CombatDamage {
    /// Always whole.
    float value = 0.0f;
    bool isCrit = false;
};

/// Has the character shoot the nearest enemy in sight whenever it stands still, and heal between fights.
class CharacterCombatModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float CharacterSightDistance = 10.0f;
    // In seconds: between two ticks of healing, and from a wound to the first.
    static constexpr float HealthRegenCooldown = 1.0f;
    static constexpr float HealthRegenDelay = 5.0f;

    explicit CharacterCombatModel(IModelsHolder& models);
    ~CharacterCombatModel() override;

    /// At most once a frame, with the state that it has settled in.
    Event<CharacterCombatState> StateChanged;
    Event<> ShootingCooldownStarted;
    Event<> ShootingCooldownEnded;

    [[nodiscard]] bool Enabled() const { return _isEnabled; }
    /// While it is off, everything stays as it is.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    [[nodiscard]] CharacterCombatState State() const { return _state; }
    [[nodiscard]] Enemy* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(Enemy* enemy);

    void Update() override;
    void Dispose() override { EndSubscriptions(); }

private:
    void EquipSpareGun();
    void ReadGun();

    void SwitchTarget();
    [[nodiscard]] float SquaredDistanceTo(const Enemy& enemy) const;
    [[nodiscard]] bool IsInRange(const Enemy& enemy) const;
    [[nodiscard]] bool IsVisible(const Enemy& enemy) const;

    void SwitchState();
    void TintRangeIndicator() const;
    void Regenerate();
    void HandleHealthChanged(float change);

    void Shoot();
    [[nodiscard]] CombatDamage GetFinalDamage() const;
    void PresentShot() const;
    void PresentHit(Enemy& enemy, CombatDamage damage) const;

    IModelsHolder& _models;
    const CombatRemoteSettings& _remote;
    const InputModel& _input;
    EquipmentManager& _equipment;
    const EnemiesSpawnModel& _spawner;
    WorldSpaceUIModel& _worldUI;
    Handle<Character> _character;
    /// The walls that keep the hero out of water and off the map's edges are not there to the eye: an alien that
    /// floats beyond a bank is seen and shot.
    LayerMask _sightLayers =
        ~LayerMask::Of({"Character", "FootstepSurface", "AmbientArea", "DoorTrigger", "NotClimbable"});

    Ref<Gun> _gun;
    Handle<Enemy> _currentTarget;
    CharacterCombatState _state = CharacterCombatState::NotInCombat;
    // On the session clock.
    float _healthRegenTime = 0.0f;
    std::optional<float> _shootingCooldownEnd;
    bool _isEnabled = true;
};

}
