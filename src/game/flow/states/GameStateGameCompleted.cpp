#include "game/flow/states/GameStateGameCompleted.h"

#include "game/flow/windows/GameEndWindow.h"
#include "game/models/UIModel.h"
#include "game/models/saving/SavingModel.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {

void GameStateGameCompleted::OnModelsLoaded()
{
    // Once the story is over, every start comes here, and the cloud save must go on: it keeps the session, and it
    // makes sure that nothing here is uploaded.
    SavingModel::Instance().InjectCloudDependencies(*this);
    Get<UIModel>().ShowWindowWithCustomAppearance<GameEndWindow, UITransitionNone>(
        this, ShowInHierarchyStrategy::ReleaseAllCut);
}

}
