#pragma once

#include "game/gameplay/effects/VisualEffectType.h"
#include "game/world/enemies/EnemyAnimation.h"
#include "game/world/enemies/EnemyEventsBridge.h"
#include "game/world/enemies/EnemyType.h"

namespace Engine {
struct BehaviourTreeAsset;
}

namespace Dustreach::Gameplay {

class Character;
class Health;
class WorldSpaceUIOwner;
struct EnemySettings;

/// What the spawner gives an enemy for one life.
struct EnemyLife {
    Character& character;
    const EnemySettings& settings;
    int spawnPointIndex;
    float health;
    float dps;
};

/// Connects an enemy's behaviour tree, which makes all of its decisions, to the game. Its `Health`, `ShaderFlash` and
/// collider are the components beside it.
class Enemy : public Component {
public:
    static constexpr Color DamageReceivedFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The spawn point index of a bug that an egg has hatched.
    static constexpr int NoSpawnPoint = -1;

    void Describe(Fields& fields) override;

    [[nodiscard]] EnemyType Type() const { return _enemyType; }
    [[nodiscard]] virtual EnemyCategory Category() const = 0;
    /// Has health left. (`IsAlive` is about the object's lifetime.)
    [[nodiscard]] bool IsLiving() const;
    /// False when its body stays in the scene after its death.
    [[nodiscard]] bool IsDestroyable() const { return _isDestroyable; }
    [[nodiscard]] int SpawnPointIndex() const { return _spawnPointIndex; }
    /// The damage of one attack.
    [[nodiscard]] float Dps() const { return _dps; }
    [[nodiscard]] Health& GetHealth() const;
    [[nodiscard]] WorldSpaceUIOwner& GetWorldSpaceUIOwner() const;
    [[nodiscard]] EnemyEventsBridge& Events() { return _events; }

    [[nodiscard]] VisualEffectType DamageReceivedEffect() const { return _damageReceivedEffect; }
    [[nodiscard]] VisualEffectType DamageDealtEffect() const { return _damageDealtEffect; }
    [[nodiscard]] VisualEffectType AttackTriggeredEffect() const { return _attackTriggeredEffect; }
    [[nodiscard]] VisualEffectType AttackAttemptEffect() const { return _attackAttemptEffect; }
    [[nodiscard]] virtual VisualEffectType DeathEffect() const { return _deathEffect; }
    /// Where its attack lands.
    [[nodiscard]] virtual Vec3 GetCharacterHitPosition() const { return CharacterPosition(); }

    virtual void Prewarm(int /*enemiesCountOfSuchCategory*/) {}
    virtual void Init(const EnemyLife& life);
    /// Tells the tree, which takes the health off in its next tick.
    void ApplyDamage(float damage, float knockbackForce);
    void Flash();
    /// Ends this life.
    void Dispose();
    virtual void OnBeforeRelease() {}

protected:
    void OnCreate() override;
    void Update() override;
    virtual void OnDispose() {}
    virtual void OnAnimationEvent(EnemyAnimationEventType) {}

    [[nodiscard]] BehaviourTree& Tree() const;
    [[nodiscard]] Vec3 CharacterPosition() const { return _character->Position(); }

private:
    void FeedTree(const EnemyLife& life);
    void HandleAnimationEvent(EnemyAnimationEventType type);

    EnemyType _enemyType = EnemyType::Scout;
    bool _isDestroyable = true;
    Asset<BehaviourTreeAsset> _behaviorTreeAsset;
    Handle<EnemyAnimation> _animation;
    Handle<SceneObject> _canvasView;
    VisualEffectType _damageReceivedEffect = VisualEffectType::None;
    VisualEffectType _damageDealtEffect = VisualEffectType::None;
    VisualEffectType _deathEffect = VisualEffectType::None;
    VisualEffectType _attackTriggeredEffect = VisualEffectType::None;
    VisualEffectType _attackAttemptEffect = VisualEffectType::None;

    EnemyEventsBridge _events;
    Ref<WorldSpaceUIOwner> _worldSpaceUIOwner;
    Handle<BehaviourTree> _tree;
    Handle<SceneObject> _character;
    int _spawnPointIndex = NoSpawnPoint;
    float _dps = 0.0f;
    float _knockbackReduction = 1.0f;
    float _sleepingDistance = 0.0f;
};

}
