#pragma once

#include "sdk/PlexoraInfo.h"

/// What the SDK's core keeps in the key-value store. Identity and attribution are mirrored in "PlexoraSettings.json",
/// so that they outlive a store that was emptied.
namespace Plexora::PlexoraSavedSettings {

/// Counts this start and notes the time of the first one.
void RecordStart(PlexoraInfo& info);
/// Reads the identity, from the mirror file when the store has none. A new installation gets a random device id.
void LoadSettings(PlexoraInfo& info);
/// Takes the running version as the one that was installed, unless one is stored already.
void InitializeFirstGameInstallVersion(PlexoraInfo& info);

// These rewrite the mirror file.
void SaveAttribution(const InstallAttribution& attribution);
void SaveNoAds(bool noAds);
void SaveLevel(int level);
void SaveStage(int stage);

[[nodiscard]] int Level();
[[nodiscard]] int Stage();

/// Seconds over all runs. The new value reaches the disk with the next flush.
[[nodiscard]] int PlayTime();
void SetPlayTime(int seconds);

/// Seconds that have not been reported yet.
[[nodiscard]] float OfflineTime();
void SaveOfflineTime(float seconds);

}
