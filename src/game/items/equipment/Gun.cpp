/*
 * Pairs a gun's own settings with the remote combat settings, whose global multiplier scales its
 * damage on each query.
 */
#include "game/items/equipment/Gun.h"

#include "game/models/settings/CombatRemoteSettings.h"

namespace Dustreach {

Gun::Gun(const GunSettings& settings, EquipmentState state, const CombatRemoteSettings& combat)
    : Equipment(settings, std::move(state))
    , _combat(combat)
{
}

float Gun::GetDamage(GunDamage type) const
{
    return SettingsAs<GunSettings>().GetDamage(type) * _combat.GlobalDamageMultiplier();
}

}
