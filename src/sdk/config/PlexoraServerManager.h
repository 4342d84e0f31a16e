#pragma once

#include "sdk/PlexoraSettings.h"

namespace Plexora::PlexoraServerManager {

inline constexpr int Unreachable = -1;

/// The server's Unix seconds, never the device's. It holds the game for up to three seconds.
[[nodiscard]] int GetServerTime(const PlexoraSettings& settings);

}
