#pragma once

#include "game/models/saving/GameSave.h"

namespace Dustreach {

/// Every location's cinematic group with its field keys, and no texts: a save holds only its current location's.
[[nodiscard]] GameSave EveryLocationsCinematicFields();

}
