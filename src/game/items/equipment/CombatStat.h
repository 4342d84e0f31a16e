#pragma once

#include "engine/core/Enum.h"

namespace Dustreach {

ENGINE_ENUM(CombatStat, CombatPower, Attack, Hp);

/// A bonus that a piece of equipment gives once it is rare enough.
ENGINE_ENUM(
    EquipmentPerk, None, DamageIncrease, HpIncrease, FireRateIncrease, HarvestSpeedIncrease, MovementSpeedIncrease);

}
