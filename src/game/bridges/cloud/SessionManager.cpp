/*
 * Reads the "cloud" service settings and constructs the client from them.
 */
#include "game/bridges/cloud/SessionManager.h"

#include "engine/platform/ServiceSettings.h"

namespace Dustreach::CloudSave {

SessionManager::SessionManager()
    : _client(ServiceSettings::Read<Varnek::Nimbrel::GameServerSettings>("cloud"))
{
}

}
