#pragma once

#include "game/models/ModelBase.h"
#include "game/models/ModelListeners.h"

namespace Dustreach {
struct CharacterSettings;
class EquipmentManager;
class IModelsHolder;
class PlexoraModel;
}

namespace Dustreach::Gameplay {

class Character;
class CharacterCombatModel;
class CharacterGatheringModel;
class GameplayCameras;
class InputModel;

/// Runs and turns the character. The input gives only a direction: the speed is always the full one.
class CharacterMovementModel final : public ModelBase, public IUpdateListener {
public:
    /// Compared with a squared speed.
    static constexpr float MovementThreshold = 0.5f;

    explicit CharacterMovementModel(IModelsHolder& models);

    Event<> MovementStarted;
    Event<> MovementEnded;

    /// Switching off stops it dead.
    void SetEnabled(bool isEnabled);
    void Update() override;
    void Dispose() override { EndSubscriptions(); }

private:
    void RecenterAnimatedObject() const;
    void Turn() const;
    [[nodiscard]] Vec3 LookPosition() const;
    [[nodiscard]] std::optional<Vec3> GatheringLookPosition() const;
    void Move();
    [[nodiscard]] bool IsFast() const { return LengthSquared(_inputMotion) > MovementThreshold; }
    void AnnounceChange(bool wasFast);
    void ReadSpeedBonus();

    const CharacterSettings& _settings;
    const InputModel& _input;
    EquipmentManager& _equipment;
    CharacterGatheringModel& _gathering;
    const CharacterCombatModel& _combat;
    PlexoraModel& _plexora;
    Handle<Character> _character;
    Handle<GameplayCameras> _cameras;
    Vec3 _smoothedDirection;
    /// Metres a second, in the world.
    Vec3 _inputMotion;
    float _speedMultiplier = 1.0f;
    bool _hasStarted = false;
    bool _isEnabled = true;
};

}
