#include "game/flow/states/GameStateGameCompleted.h"

#include "game/flow/windows/GameEndWindow.h"
#include "game/models/UIModel.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {

void GameStateGameCompleted::OnModelsLoaded()
{
    Get<UIModel>().ShowWindowWithCustomAppearance<GameEndWindow, UITransitionNone>(
        this, ShowInHierarchyStrategy::ReleaseAllCut);
}

}
