#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// Where a run may place one of its collectables.
class CollectableObjectSpawnPoint final : public Component {};

/// Where a run may place one of its chests.
class CollectableObjectChestSpawnPoint final : public Component {};

}
