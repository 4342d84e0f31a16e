#include "game/cinematics/AlienMinesCinematicModel.h"

#include "game/expeditions/mines/AlienMinesLevel.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/character/CharacterInteractionModel.h"

namespace Dustreach {

AlienMinesCinematicModelData::AlienMinesCinematicModelData()
    : ModelDataBase(DataGroup::AlienMinesCinematicModel)
{
    Keep("WasAlienMinesBossIntroduced", wasAlienMinesBossCinematicPlayed);
}

AlienMinesCinematicModel::AlienMinesCinematicModel(IModelsHolder& models)
    : CinematicModelBase(models)
{
    if (const auto* context = Get<ScenesModel>().TryGetActiveSceneContext<AlienMinesSceneContext>()) {
        _introCinematic = context->IntroCinematic();
        _bossIntroCinematic = context->BossIntroCinematic();
    }
}

void AlienMinesCinematicModel::ShowIntro()
{
    PlayCinematic(_introCinematic, [this] { ReturnToGameplay(); });
}

void AlienMinesCinematicModel::RegisterEvents()
{
    Get<Gameplay::CharacterInteractionModel>().InteractionStarted.Subscribe(
        this, &AlienMinesCinematicModel::OnInteractionStarted);
}

void AlienMinesCinematicModel::OnInteractionStarted(Gameplay::IInteractable& interactable)
{
    if (dynamic_cast<const BossArea*>(&interactable)) {
        TryToShowBossIntroduction();
    }
}

void AlienMinesCinematicModel::TryToShowBossIntroduction()
{
    if (_data.wasAlienMinesBossCinematicPlayed) {
        return;
    }
    _data.wasAlienMinesBossCinematicPlayed = true;
    PlayCinematic(_bossIntroCinematic, [this] { ReturnToGameplay(); });
}

}
