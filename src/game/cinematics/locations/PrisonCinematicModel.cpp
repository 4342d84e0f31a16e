/*
 * Runs the opening location: its intro, the making of the first tool and the finish of the intro.
 * The tool's cinematic is started by an object being destroyed, which is why `RegisterEvents`
 * subscribes to the gathering model. The tool is crafted first, and the callback then puts it on
 * the character's visual and closes the window.
 */
#include "game/cinematics/locations/PrisonCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/tools/GatheringTool.h"
#include "game/ui/hud/TutorialModel.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

using namespace Gameplay;

void PrisonStory::Describe(Fields& fields)
{
    fields.Optional("gameStartCinematic", gameStartCinematic);
    fields.Optional("constructToolCinematic", constructToolCinematic);
    fields.Optional("jailEscapeCinematic", jailEscapeCinematic);
}

PrisonCinematicModelData::PrisonCinematicModelData()
    : ModelDataBase(DataGroup::PrisonCinematicModel)
{
    Keep("WasGameStartCinematicPlayed", wasGameStartPlayed);
}

PrisonCinematicModel::PrisonCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(PrisonSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool PrisonCinematicModel::TryShowIntro()
{
    return PlayIntroOnce(_story.gameStartCinematic, _data.wasGameStartPlayed);
}

void PrisonCinematicModel::RegisterEvents()
{
    // The base has subscriptions of its own to make, so an override must keep this call.
    LocationCinematicModel::RegisterEvents();
    Get<CharacterGatheringModel>().ObjectDestroyed.Subscribe(this, [this](const DestructibleObject& object) {
        // Other destroyed objects pass through here too and are ignored; the task id alone picks
        // out the bed.
        if (object.TaskId() == TaskObjectId::PrisonBed) {
            ConstructTool();
        }
    });
}

void PrisonCinematicModel::FinishIntro()
{
    Get<TutorialModel>().TryShowInputTutorial();
    LocationCinematicModel::FinishIntro();
}

void PrisonCinematicModel::ConstructTool()
{
    // Must come before the cinematic, because the callback looks up the main tool and would have
    // nothing to put on the character.
    Get<CraftModel>().CraftAndClaimInitialTool();
    PlayCinematic(_story.constructToolCinematic, [this] {
        PutToolOnCharacter();
        CloseCinematicWindow();
    });
}

void PrisonCinematicModel::PutToolOnCharacter()
{
    const auto tool = Get<CharacterGatheringModel>().GetMainTool();
    const auto* context = Get<ScenesModel>().TryGetActiveSceneContext<GameplaySceneContext>();
    // With no tool, no active gameplay scene or no character in it, the visual is quietly left as
    // it was.
    if (tool && context && context->GetCharacter()) {
        context->GetCharacter()->Visual().UpdateToolTemplate(tool->View(), tool->Level());
    }
}

}
