#pragma once

#include "game/models/saving/GameSave.h"

namespace Dustreach {

/// Every location's cinematic group and the mines', with their field keys and no texts: a save holds only the one of
/// the place where it was made.
[[nodiscard]] GameSave EveryLocationsCinematicFields();

}
