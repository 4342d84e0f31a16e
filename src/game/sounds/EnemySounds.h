/*
 * Base and variants of a component that plays an enemy's sounds while enabled. The base fixes the
 * enable and disable steps, and variants add events by overriding `Subscribe`; `PlayOn` links one
 * event to one effect. Enabling subscribes and disabling ends the subscriptions, so turning the
 * component off and on does not double a sound.
 */
#pragma once

#include "audio/SoundEffect.h"
#include "game/Prelude.h"

namespace Dustreach {

/// Sounds the fight of the `Enemy` beside it.
class EnemySounds : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() final { Subscribe(); }
    void OnDisable() final { EndSubscriptions(); }
    virtual void Subscribe();

    /// The effect must be a member of this component.
    template <class... Arguments>
    void PlayOn(Event<Arguments...>& event, const Asset<SoundEffect>& effect)
    {
        // The handler holds a reference to the effect, not a copy, and takes the position when the
        // event comes, so a moving enemy sounds from where it is then.
        event.Subscribe(this, [this, &effect] { Play3D(effect, Host().Position()); });
    }

    // Protected because `EggSounds` plays it for a second event.
    Asset<SoundEffect> _attackPrepare;

private:
    Asset<SoundEffect> _attackAttempt;
    Asset<SoundEffect> _attackHit;
    Asset<SoundEffect> _gotDamaged;
    Asset<SoundEffect> _death;
};

class BugSounds final : public EnemySounds {
public:
    void Describe(Fields& fields) override;

private:
    void Subscribe() override;
    void Update() override;

    Asset<SoundEffect> _spawnSound;
    Asset<SoundEffect> _runSound;
};

class EggSounds final : public EnemySounds {
private:
    void Subscribe() override;
};

/// For an enemy that grows its legs.
class ScoutSounds : public EnemySounds {
public:
    void Describe(Fields& fields) override;

protected:
    void Subscribe() override;

private:
    Asset<SoundEffect> _mimicLegDeployed;
    Asset<SoundEffect> _mimicLegTucked;
};

class AlienMasterSounds final : public ScoutSounds {
public:
    void Describe(Fields& fields) override;

private:
    void Subscribe() override;

    Asset<SoundEffect> _masterAttackPerformed;
};

}
