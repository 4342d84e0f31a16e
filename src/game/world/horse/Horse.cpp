/*
 * Changes one horse's health and derives its sick look from the result. A horse counts as sick
 * whenever its current health differs from its maximum.
 */
#include "game/world/horse/Horse.h"

#include "engine/animation/Animator.h"
#include "game/world/Health.h"

namespace Dustreach::Gameplay {

void Horse::Describe(Fields& fields)
{
    fields.Optional("bags", _bags);
    fields.Optional("sickState", _sickState);
}

Health& Horse::GetHealth() const
{
    return Host().Get<Health>();
}

bool Horse::IsSick() const
{
    return GetHealth().Current() != GetHealth().Max();
}

void Horse::Init(float maxHealth, bool hasBags)
{
    GetHealth().Init(maxHealth);
    ActivateBags(hasBags);
}

void Horse::ActivateBags(bool hasBags) const
{
    if (_bags) {
        _bags->SetActive(hasBags);
    }
}

void Horse::ApplyDamage(float damage)
{
    GetHealth().ApplyDamage(damage, true);
    // The health must change first, because IsSick() reads it. Init leaves these displays alone.
    Host().Get<Animator>().SetBool("IsSick", IsSick());
    if (_sickState) {
        _sickState->SetActive(IsSick());
    }
}

}
