/*
 * Listens to the events of each enemy the spawner holds or adds, and answers them with effects,
 * damage to the character and the announcement of deaths. The constructor hooks up the enemies
 * already there and then the spawner's own events, so that later arrivals are hooked up and
 * released ones let go. An attack reaches the character through DamageCharacter, which goes on to
 * PresentWound if the character survives. Effects are handed to VisualEffectsModel with the id of
 * the object that owns them, which is what lets a dying Master's attack be stopped.
 */
#include "game/gameplay/combat/EnemiesCombatModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/effects/VisualEffectsModel.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/device/HapticModel.h"
#include "game/world/Health.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/Master.h"

namespace Dustreach::Gameplay {

EnemiesCombatModel::EnemiesCombatModel(IModelsHolder& models)
    : _models(models)
    , _effects(models.Get<VisualEffectsModel>())
    , _worldUI(models.Get<WorldSpaceUIModel>())
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
{
    auto& spawner = models.Get<EnemiesSpawnModel>();
    // EnemySpawned tells of later arrivals, so enemies that stand in the scene by now have to be
    // hooked up by hand.
    for (const auto& enemy : spawner.SpawnedEnemies()) {
        ListenTo(*enemy);
    }
    spawner.EnemySpawned.Subscribe(this, &EnemiesCombatModel::ListenTo);
    spawner.EnemyReleased.Subscribe(this, &EnemiesCombatModel::StopListeningTo);
}

void EnemiesCombatModel::ListenTo(Enemy& enemy)
{
    auto& events = enemy.Events();
    events.Died.Subscribe(this, &EnemiesCombatModel::HandleDied);
    events.DamageCharacter.Subscribe(this, &EnemiesCombatModel::DamageCharacter);
    events.AttackAttemptPerformed.Subscribe(this, &EnemiesCombatModel::HandleAttackAttempt);
    events.AttackTriggered.Subscribe(this, &EnemiesCombatModel::HandleAttackTriggered);
}

// For an enemy that has died, HandleDied has already dropped the Died subscription, and the other
// three end here.
void EnemiesCombatModel::StopListeningTo(Enemy& enemy)
{
    auto& events = enemy.Events();
    events.Died.Unsubscribe(this);
    events.DamageCharacter.Unsubscribe(this);
    events.AttackAttemptPerformed.Unsubscribe(this);
    events.AttackTriggered.Unsubscribe(this);
}

void EnemiesCombatModel::HandleAttackTriggered(Enemy& enemy)
{
    // Without a main effect a Master's secondary one is not played either.
    if (enemy.AttackTriggeredEffect() == VisualEffectType::None) {
        return;
    }
    _effects.Play({enemy.Host().Id(), enemy.AttackTriggeredEffect(), enemy.GetCharacterHitPosition()});
    if (const auto* master = dynamic_cast<const Master*>(&enemy)) {
        _effects.Play(
            {enemy.Host().Id(), master->AttackTriggeredSecondaryEffect(), master->GetSecondaryAttackEffectPosition()});
    }
}

void EnemiesCombatModel::HandleAttackAttempt(Enemy& enemy)
{
    _effects.Play({enemy.Host().Id(), enemy.AttackAttemptEffect(), enemy.GetCharacterHitPosition()});
}

void EnemiesCombatModel::DamageCharacter(Enemy& enemy)
{
    if (!_character->IsLiving()) {
        return;
    }
    // Read anew at each hit, so a perk gained in mid-fight counts at once. With a Dps of 20, a
    // resistance of 0.25 leaves 15. The clamp keeps a resistance above 1 from healing and one
    // below 0 from adding damage.
    const float resistance = _models.Get<PerksModel>().GetStat(PerkStatType::DamageResistance).Value();
    _character->ApplyDamage(enemy.Dps() * Clamp01(1.0f - resistance));
    // Asked again because the damage may just have killed the character, and a fatal hit shows no
    // wound.
    if (_character->IsLiving()) {
        PresentWound(enemy);
    }
}

void EnemiesCombatModel::PresentWound(const Enemy& attacker)
{
    SceneObject& body = _character->Host();
    for (const VisualEffectType effect :
        {VisualEffectType::DefaultCharacterDamageReceived, attacker.DamageDealtEffect()}) {
        // The body is passed as the parent too, so the effect moves with the character.
        _effects.Play({body.Id(), effect, body.Position(), body});
    }
    _character->Flash();
    if (WorldSpaceUIOwner* owner = _character->GetWorldSpaceUIOwner()) {
        ShowHealthBar<CharacterHealthProgressBarView>(
            _worldUI, *owner, _character->GetHealth(), WorldSpaceUIModel::Unlimited);
    }
    _models.Get<HapticModel>().Play();
}

void EnemiesCombatModel::HandleDied(Enemy& enemy)
{
    // Dropped first, so that a further Died from this enemy, even one raised by the listeners
    // below, is not counted as a second death.
    enemy.Events().Died.Unsubscribe(this);
    HideHealthBar<EnemyHealthProgressBarView>(_worldUI, &enemy.GetWorldSpaceUIOwner(), true);
    EnemyDied.Raise(enemy);
    _models.Get<IExpeditionRuns>().NotifyAboutEnemyDeath(enemy);
    _effects.Play({enemy.Host().Id(), enemy.DeathEffect(), enemy.Host().Position()});
    if (dynamic_cast<const Master*>(&enemy)) {
        // Its attack lasts long enough to outlive it.
        _effects.Stop(enemy.AttackTriggeredEffect(), enemy.Host().Id());
    }
}

}
