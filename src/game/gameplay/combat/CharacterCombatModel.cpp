/*
 * Picks a target, derives the combat state from it and from the input, and fires when the
 * animation says so. Update runs the chain of target, state and regeneration, where each step
 * relies on the one before. Shots come from outside that chain: the GunShot event calls Shoot,
 * which checks the state again and starts a cooldown that Update later ends. Other models learn of
 * all this through StateChanged and the two cooldown events.
 */
#include "game/gameplay/combat/CharacterCombatModel.h"

#include "engine/physics/Physics.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/InputModel.h"
#include "game/gameplay/combat/GunView.h"
#include "game/gameplay/combat/RangeIndicator.h"
#include "game/gameplay/effects/VisualEffectsModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/Gun.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/settings/CombatRemoteSettings.h"
#include "game/world/Health.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

namespace {

// Raises the start of the sight ray above the character's position.
constexpr float EyeHeight = 1.0f;
/// An enemy this near is seen through anything.
constexpr float PointBlank = 0.5f;

}

CharacterCombatModel::CharacterCombatModel(IModelsHolder& models)
    : _models(models)
    , _remote(models.Get<SettingsModel>().Remote().Combat())
    , _input(models.Get<InputModel>())
    , _equipment(models.Get<InventoryModel>().GetEquipmentManager())
    , _spawner(models.Get<EnemiesSpawnModel>())
    , _worldUI(models.Get<WorldSpaceUIModel>())
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
{
    // Comes before ReadGun, so that a gun put on here is the one read. The subscription follows
    // later and would miss it.
    EquipSpareGun();
    ReadGun();
    _equipment.EquippedItemsChanged.Subscribe(this, &CharacterCombatModel::ReadGun);
    _character->GetHealth().HealthChanged.Subscribe(this, &CharacterCombatModel::HandleHealthChanged);
    _character->Animation().AnimationEventReceived.Subscribe(this, [this](CharacterAnimationEventType type) {
        if (type == CharacterAnimationEventType::GunShot) {
            Shoot();
        }
    });
}

CharacterCombatModel::~CharacterCombatModel() = default;

void CharacterCombatModel::SetCurrentTarget(Enemy* enemy)
{
    // Holds until the next SwitchTarget, which keeps this enemy if it can be shot and otherwise
    // looks for the nearest.
    _currentTarget = enemy;
}

void CharacterCombatModel::EquipSpareGun()
{
    const EquipmentList spare = _equipment.GetAllUnEquippedItems();
    const auto gun = std::ranges::find_if(spare, [](const auto& piece) { return piece->Slot() == EquipmentSlot::Gun; });
    // A gun already worn is left alone, even if a spare one is at hand.
    if (gun != spare.end() && !_equipment.GetEquipped(EquipmentSlot::Gun)) {
        _equipment.EquipItem(**gun);
    }
}

void CharacterCombatModel::ReadGun()
{
    _gun = _equipment.GetEquipped<Gun>(EquipmentSlot::Gun);
    // Without a gun the indicator keeps its last range, but IsInRange then refuses every enemy.
    if (_gun) {
        _character->GetRangeIndicator().SetRange(_gun->Range());
    }
}

void CharacterCombatModel::Update()
{
    if (!_isEnabled || !_character->IsLiving() || !_character->Host().IsActive()) {
        return;
    }
    // The target comes first because the state depends on it, and the state before Regenerate,
    // which pauses while shooting.
    SwitchTarget();
    SwitchState();
    TintRangeIndicator();
    Regenerate();
    if (_shootingCooldownEnd && *_shootingCooldownEnd <= SessionClock::Now()) {
        // Cleared before the event, so a listener already finds the gun ready. Shoot tests whether
        // an end is set, not the time, and stays blocked until this has run.
        _shootingCooldownEnd.reset();
        ShootingCooldownEnded.Raise();
    }
}

void CharacterCombatModel::SwitchTarget()
{
    const auto canBeShot = [this](const Enemy* enemy) {
        // The ray cast comes last, so it is spared for enemies that are dead or out of range.
        return enemy && enemy->IsLiving() && IsInRange(*enemy) && IsVisible(*enemy);
    };
    // A target is kept while it can be shot: one 6 metres away is not given up for another that
    // comes within 2. This stops the aim from flicking between enemies.
    if (canBeShot(CurrentTarget())) {
        return;
    }
    _currentTarget = nullptr;
    for (const auto& enemy : _spawner.SpawnedEnemies()) {
        // Squared distances sort like plain ones and need no root. On a tie the enemy listed first
        // stays.
        if (canBeShot(enemy.Get())
            && (!_currentTarget || SquaredDistanceTo(*enemy) < SquaredDistanceTo(*_currentTarget))) {
            _currentTarget = enemy;
        }
    }
}

float CharacterCombatModel::SquaredDistanceTo(const Enemy& enemy) const
{
    return LengthSquared(enemy.Host().Position() - _character->Host().Position());
}

bool CharacterCombatModel::IsInRange(const Enemy& enemy) const
{
    // Unarmed means nothing is in range, so SwitchTarget finds no target and the state becomes
    // NotInCombat. The edge of the range still counts as inside.
    return _gun && SquaredDistanceTo(enemy) <= _gun->RangeSqr();
}

bool CharacterCombatModel::IsVisible(const Enemy& enemy) const
{
    if (SquaredDistanceTo(enemy) <= PointBlank * PointBlank) {
        return true;
    }
    // A trigger is nothing that could be seen, so it hides nothing either, unless it is an enemy's body: one alien
    // stands in the way of another.
    const Vec3 eye = _character->Host().Position() + EyeHeight * Axis::Up;
    // Room for 20 hits, so that triggers on the way do not use up the place of what lies behind
    // them.
    std::array<RaycastHit, 20> hits;
    const int count = Physics::Raycast(eye, enemy.Host().Position() - eye, CharacterSightDistance, hits, _sightLayers);
    // The first hit that counts decides, so this relies on the hits being ordered from near to
    // far. A wall before the enemy gives false, and so does another enemy.
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        const SceneObject& met = hit.collider->Host();
        if (!hit.collider->IsTrigger() || met.Find<Enemy>()) {
            return &met == &enemy.Host();
        }
    }
    // The ray met nothing that counts within the sight distance, not even the enemy.
    return false;
}

void CharacterCombatModel::SwitchState()
{
    using enum CharacterCombatState;
    // With a target, moving gives InCombat and standing still gives Shooting; the character does
    // not fire on the run.
    const CharacterCombatState state = !_currentTarget ? NotInCombat : _input.InputExists() ? InCombat : Shooting;
    // The exchange stores the new state before the listeners hear of it, and the rest runs on a
    // change alone.
    if (std::exchange(_state, state) == state) {
        return;
    }
    // Gathering is blocked while shooting, yet allowed in combat on the move.
    _models.Get<CharacterGatheringModel>().SetEnabled(state != Shooting);
    _character->GetRangeIndicator().Show(state != NotInCombat);
    _models.Get<GameplayCameraModel>().EnableCombatMode(state != NotInCombat);
    StateChanged.Raise(state);
}

void CharacterCombatModel::TintRangeIndicator() const
{
    // Distance is the sole test here: an enemy behind a wall tints the ring although it cannot
    // become the target.
    const auto isInRange = [this](const auto& enemy) { return enemy && IsInRange(*enemy); };
    _character->GetRangeIndicator().SetEnemyStatus(std::ranges::any_of(_spawner.SpawnedEnemies(), isInRange));
}

void CharacterCombatModel::Regenerate()
{
    Health& health = _character->GetHealth();
    const float missing = health.Max() - health.Current();
    if (_state == CharacterCombatState::Shooting || missing <= 0.0f || SessionClock::Now() < _healthRegenTime) {
        return;
    }
    // The setting is used as a fraction, not out of a hundred: 0.05 of a maximum of 200 heals 10.
    // If 4 are missing, it heals 4 and does not pass the maximum.
    if (const float heal = std::min(health.Max() * _remote.CharacterHealthPercentRegenerationPerTick(), missing);
        heal > 0.0f) {
        // Healing is damage with the sign turned round.
        _character->ApplyDamage(-heal);
    }
    if (WorldSpaceUIOwner* owner = _character->GetWorldSpaceUIOwner()) {
        ShowHealthBar<CharacterHealthProgressBarView>(_worldUI, *owner, health);
    }
    _healthRegenTime = SessionClock::Now() + HealthRegenCooldown;
}

void CharacterCombatModel::HandleHealthChanged(float change)
{
    const Health& health = _character->GetHealth();
    if (change < 0.0f) {
        // Each loss of health starts the wait anew, so healing resumes after a spell without hits.
        _healthRegenTime = SessionClock::Now() + HealthRegenDelay;
    } else if (health.Current() >= health.Max()) {
        HideHealthBar<CharacterHealthProgressBarView>(_worldUI, _character->GetWorldSpaceUIOwner(), false);
    }
}

void CharacterCombatModel::Shoot()
{
    Enemy* target = CurrentTarget();
    // The animation event can arrive after the target is gone or the character has started to run,
    // so everything is checked again here.
    if (!target || !_gun || _shootingCooldownEnd || _state != CharacterCombatState::Shooting) {
        return;
    }
    if (target->IsLiving()) {
        const CombatDamage damage = GetFinalDamage();
        // Applied before PresentHit, so the health bar shows what is left after the hit.
        target->ApplyDamage(damage.value, _gun->KnockbackForce());
        PresentShot();
        PresentHit(*target, damage);
    }
    _shootingCooldownEnd =
        SessionClock::Now() + _gun->Cooldown() * _equipment.GetPerkBonusValue(EquipmentPerk::FireRateIncrease);
    ShootingCooldownStarted.Raise();
    _models.Get<HapticModel>().Play();
}

// An example: attack 50 with a power of 0.02 makes a factor of 2, which turns a gun damage of 10
// into 20. An equipment bonus of 1.5 and an additional damage of 0.2 give 20 * 1.5 * 1.2 = 36. A
// crit with 1.5 from the settings and 0.5 from the perk doubles that to 72.
CombatDamage CharacterCombatModel::GetFinalDamage() const
{
    const auto perk = [this](PerkStatType stat) { return _models.Get<PerksModel>().GetStat(stat).Value(); };
    const auto attack = static_cast<float>(_equipment.GetCombatStatValue(CombatStat::Attack));
    // The added 1 keeps the gun's own damage when the attack is 0.
    const float armed = (_remote.AtkPower() * attack + 1.0f) * _gun->GetDamage(GunDamage::Default);
    const float improved = _equipment.GetPerkBonusValue(EquipmentPerk::DamageIncrease) * armed
        * (perk(PerkStatType::AdditionalDamage) + 1.0f);

    const bool isCrit = Random::Value() < perk(PerkStatType::DamageCritChance);
    const float critMultiplier = isCrit ? _remote.BaseCharacterCritDamage() + perk(PerkStatType::CritDamage) : 1.0f;
    // Rounded once, at the end, so the damage dealt and the number shown are the same whole value.
    return {static_cast<float>(RoundToInt(critMultiplier * improved)), isCrit};
}

void CharacterCombatModel::PresentShot() const
{
    const GunView* gun = _character->Visual().GetGunView();
    // The gun in the equipment and its view are separate objects; with no view the shot still
    // hits, but shows no muzzle effects.
    if (!gun) {
        return;
    }
    auto& effects = _models.Get<VisualEffectsModel>();
    SceneObject& tip = gun->BarrelTip();
    // This effect is given the barrel tip itself, the next one just its position.
    effects.Play({gun->Host().Id(), gun->VFXOnShoot(), tip.Position(), tip, true});
    effects.Play({gun->Host().Id(), gun->StaticVFXOnShoot(), tip.Position()});
    gun->GunShootVfxPlayed.Raise(_character->Host().Position());
}

void CharacterCombatModel::PresentHit(Enemy& enemy, CombatDamage damage) const
{
    SceneObject& body = enemy.Host();
    enemy.Flash();
    // Each hit plays two effects: one common to enemies and one that the enemy chooses.
    for (const VisualEffectType effect : {VisualEffectType::DefaultEnemyDamageReceived, enemy.DamageReceivedEffect()}) {
        _models.Get<VisualEffectsModel>().Play({body.Id(), effect, body.Position(), body});
    }
    ShowHealthBar<EnemyHealthProgressBarView>(_worldUI, enemy.GetWorldSpaceUIOwner(), enemy.GetHealth());
    ShowDamageNumber(_worldUI, enemy.GetWorldSpaceUIOwner(), damage.value, damage.isCrit);
}

}
