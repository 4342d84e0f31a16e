#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// What a finished sync reports, and what the sync window shows: running, done, or failed.
ENGINE_ENUM(CloudSyncState, Sync = 0, Success = 1, Fail = 2);

}
