/*
 * Fills and lowers an object's health, which reads as the maximum until one of these methods sets
 * it.
 */
#include "game/world/Health.h"

namespace Dustreach::Gameplay {

void Health::Init(float maxHealth)
{
    if (maxHealth >= 0.0f) {
        _maxHealth = maxHealth;
    }
    _current = _maxHealth;
}

void Health::ApplyDamage(float damage, bool makeDirty)
{
    _current = std::max(Current() - damage, 0.0f);
    _isDirty |= makeDirty;
    HealthChanged.Raise(-damage);
}

}
