/*
 * Gives the SDK and the callers of RemoteConfig the same object, so what the SDK fills in is what
 * they read.
 */
#include "game/models/PlexoraConfig.h"

#include "sdk/Plexora.h"

namespace Dustreach {

void PlexoraConfig::Init()
{
    Plexora::Init(std::string(GameId), PerRun<PlexoraConfig>::Get()._remoteConfig);
}

RemoteGameConfig& PlexoraConfig::RemoteConfig()
{
    return *PerRun<PlexoraConfig>::Get()._remoteConfig;
}

}
