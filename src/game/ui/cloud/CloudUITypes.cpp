/*
 * Registers the cloud save's two warning and conflict windows and its sync window as types in one
 * call.
 */
#include "game/ui/cloud/CloudUITypes.h"

#include "game/ui/cloud/CloudLoginWarningWindow.h"
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"
#include "game/ui/cloud/CloudSyncWindow.h"

namespace Dustreach::UI {

void RegisterCloudUITypes()
{
    Types::Register<CloudSyncWindow, CloudSaveConflictResolveWindow, CloudLoginWarningWindow>();
}

}
