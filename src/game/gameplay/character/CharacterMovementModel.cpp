/*
 * Each update turns the character, moves it and then reports whether a run has begun or ended. The
 * link between these steps is _inputMotion: Move writes it last, so Turn and the banner switch
 * still see the motion of the frame before. While shooting or gathering, the facing comes from the
 * target and not from the motion, so the character can face one way and slide another.
 */
#include "game/gameplay/character/CharacterMovementModel.h"

#include "engine/physics/CharacterController.h"
#include "game/bridges/PlexoraModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterSettings.h"
#include "game/gameplay/character/InputModel.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

namespace {

// The limit is squared: 1e-10 stands for a length of 0.00001, so rounding leftovers count as zero.
bool IsZero(Vec3 vector)
{
    constexpr float smallestSquaredLength = 1e-10f;
    return LengthSquared(vector) < smallestSquaredLength;
}

}

CharacterMovementModel::CharacterMovementModel(IModelsHolder& models)
    : _settings(models.Get<SettingsModel>().Local().Character())
    , _input(models.Get<InputModel>())
    , _equipment(models.Get<InventoryModel>().GetEquipmentManager())
    , _gathering(models.Get<CharacterGatheringModel>())
    , _combat(models.Get<CharacterCombatModel>())
    , _plexora(models.Get<PlexoraModel>())
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
    , _cameras(GameplaySceneContext::Of(models.Get<ScenesModel>()).Cameras())
{
    models.Get<GameplayCameraModel>().FollowTarget(_character->Host());
    _equipment.StatsChanged.Subscribe(this, &CharacterMovementModel::ReadSpeedBonus);
    // The subscription reports later changes only, so the first value is fetched by hand.
    ReadSpeedBonus();
}

void CharacterMovementModel::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    if (!isEnabled) {
        // With the smoothed direction cleared too, the next run speeds up from rest and does not
        // carry on with the old one.
        _smoothedDirection = _inputMotion = Vec3(0.0f);
        _hasStarted = false;
    }
}

void CharacterMovementModel::Update()
{
    if (!_isEnabled || !_character->IsLiving()) {
        return;
    }
    // A banner that reloads costs a frame, which only shows on the move.
    _plexora.EnableAdBannerAutoRefresh(IsZero(_inputMotion));
    RecenterAnimatedObject();

    // Must be read before Move, which overwrites the motion that IsFast measures.
    const bool wasFast = IsFast();
    Turn();
    Move();
    AnnounceChange(wasFast);
}

void CharacterMovementModel::RecenterAnimatedObject() const
{
    SceneObject& animated = _character->Animation().Host();
    if (!IsZero(animated.LocalPosition())) {
        Log::Error("Nested object in Character hierarchy has position offset: {}. Consider checking cinematics.",
            animated.Name());
        animated.SetLocalPosition(Vec3(0.0f));
    }
}

void CharacterMovementModel::Turn() const
{
    SceneObject& body = _character->Host();
    const Vec3 direction = Normalized(Flat(LookPosition() - body.Position()));
    if (!IsZero(direction)) {
        // A share of the remaining angle: at 20 and a frame of 0.02 s it is 0.4. A frame of 0.1 s
        // would give 2.0, and the clamp makes that one full turn without overshooting.
        const float share = Clamp01(Time::Delta() * _settings.rotationSpeed);
        body.SetRotation(Slerp(body.Rotation(), LookRotation(direction), share));
    }
}

// The order is the priority: the enemy being shot at, then the object being worked on, then an
// enemy while there is no input, and last the way it is moving. At rest the last one yields its
// own position, which Turn takes as no direction and keeps the rotation.
Vec3 CharacterMovementModel::LookPosition() const
{
    const Enemy* enemy = _combat.CurrentTarget();
    if (enemy && _combat.State() == CharacterCombatState::Shooting) {
        return enemy->Host().Position();
    }
    if (const auto work = GatheringLookPosition()) {
        return *work;
    }
    if (enemy && _combat.State() == CharacterCombatState::InCombat && !_input.InputExists()) {
        return enemy->Host().Position();
    }
    return _character->Host().Position() + _inputMotion;
}

std::optional<Vec3> CharacterMovementModel::GatheringLookPosition() const
{
    const auto& [object, hitPosition] = _gathering.MainTarget();
    const Ref<GatheringToolBase>& tool = _gathering.ToolInUse();
    // A tool below the object's level does not turn the character towards it; level 2 against
    // level 3 gives nothing, equal levels do.
    if (!object || !tool || tool->Level() < object->Level()) {
        return std::nullopt;
    }
    return tool->Type() == GatheringToolType::Flamethrower ? object->Host().Position() : hitPosition;
}

void CharacterMovementModel::Move()
{
    const Vec2 input = _input.InputDirection();
    const Vec3 wanted = Normalized(Vec3(input.x, 0.0f, input.y));
    // The gap to the wanted direction closes by a share each frame: at 10 and 0.02 s, a start from
    // rest reaches 0.2 of full speed, then 0.36.
    _smoothedDirection = Lerp(_smoothedDirection, wanted, Time::Delta() * _settings.acceleration);

    CharacterController& controller = _character->GetCharacterController();
    // Smoothing approaches zero without quite reaching it; this cuts off the tail once the body
    // has really stopped.
    const bool isAtRest = controller.Velocity() == Vec3(0.0f) && !_input.InputExists();
    const Vec3 onScreen = isAtRest ? Vec3(0.0f) : _smoothedDirection * _settings.movementSpeed * _speedMultiplier;

    // Flattening the camera's forward drops its tilt, so up on the screen becomes level motion
    // over the ground.
    _inputMotion = LookRotation(Normalized(Flat(_cameras->Main().Host().Forward()))) * onScreen;
    controller.Move(_inputMotion);
}

// IsFast compares squares, so 0.5 means about 0.71 metres a second. A reversal that dips below it
// with the input held raises MovementStarted again, with no MovementEnded in between.
void CharacterMovementModel::AnnounceChange(bool wasFast)
{
    // A reversal passes through a standstill, so the input may end while it is already slow.
    if (_hasStarted && !IsFast() && !_input.InputExists()) {
        _hasStarted = false;
        MovementEnded.Raise();
    } else if (!(wasFast && _hasStarted) && IsFast() && _input.InputExists()) {
        _hasStarted = true;
        _gathering.InterruptGathering();
        MovementStarted.Raise();
    } else if (IsFast() && _input.InputExists()) {
        // Gathering may begin while it still slides to a halt, and must not go along when it runs on.
        _gathering.InterruptGathering();
    }
}

void CharacterMovementModel::ReadSpeedBonus()
{
    // Used as a factor: 1.5 turns a speed of 4 into 6.
    _speedMultiplier = _equipment.GetPerkBonusValue(EquipmentPerk::MovementSpeedIncrease);
}

}
