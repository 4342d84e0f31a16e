#pragma once

#include "game/flow/ModelList.h"

namespace Dustreach {

/// Those that live for the whole run.
[[nodiscard]] ModelList PersistentModels();
/// Those of every playable scene.
[[nodiscard]] ModelList GameplayModels();
/// What a story location has after those.
[[nodiscard]] ModelList LocationModels();

}
