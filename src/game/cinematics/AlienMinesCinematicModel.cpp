/*
 * Plays the mines' intro on request and the boss introduction once per save. The constructor
 * copies both cinematics from the scene context, RegisterEvents listens for interactions, and the
 * first one with a boss area starts the introduction. Both end in ReturnToGameplay, which replaces
 * the cinematic window.
 */
#include "game/cinematics/AlienMinesCinematicModel.h"

#include "engine/animation/Timeline.h"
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
    // In a scene without this context both configs stay empty, and playing one goes straight to
    // its following step.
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
    // The event reports every kind of interactable, so other kinds are filtered out here.
    if (const auto* area = dynamic_cast<const BossArea*>(&interactable)) {
        TryToShowBossIntroduction(*area);
    }
}

void AlienMinesCinematicModel::TryToShowBossIntroduction(const BossArea& area)
{
    if (_data.wasAlienMinesBossCinematicPlayed) {
        return;
    }
    // Set before playing, so a cinematic that is cut short does not start again at the next boss
    // area.
    _data.wasAlienMinesBossCinematicPlayed = true;
    // The level is laid out anew for each run, so the stage goes to the fight.
    if (const Handle<Timeline>& timeline = _bossIntroCinematic.timeline) {
        timeline->Host().SetPosition(area.Host().Position());
    }
    PlayCinematic(_bossIntroCinematic, [this] { ReturnToGameplay(); });
}

}
