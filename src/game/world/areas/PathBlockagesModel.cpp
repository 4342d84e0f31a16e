/*
 * Answers the character's touch of a gun marker by either removing the marker or showing a notice
 * on it, and takes the notice away when the touch ends. The marker makes the owner of its notice
 * on creation, from the canvas below it. Nothing about a removal is stored here: the task index is
 * checked anew on each touch.
 */
#include "game/world/areas/PathBlockagesModel.h"

#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/world-ui/FloatingLabels.h"
#include "game/gameplay/world-ui/WorldSpaceUIModel.h"

namespace Dustreach::Gameplay {

void PathBlockageGun::OnCreate()
{
    _worldSpaceUIOwner = Make<WorldSpaceUIOwner>(*Handle<Canvas>(Host().FindInChildren<Canvas>()));
}

PathBlockagesModel::PathBlockagesModel(
    GameplaySessionModel& session, CharacterInteractionModel& interaction, WorldSpaceUIModel& worldSpaceUI)
    : _session(session)
    , _worldSpaceUI(worldSpaceUI)
{
    interaction.InteractionStarted.Subscribe(this, &PathBlockagesModel::HandleInteractionStarted);
    interaction.InteractionEnded.Subscribe(this, &PathBlockagesModel::HandleInteractionEnded);
}

void PathBlockagesModel::HandleInteractionStarted(IInteractable& touched)
{
    const auto* gun = dynamic_cast<PathBlockageGun*>(&touched);
    // With 3 set, index 3 removes the marker and 2 shows the notice, as does having no current
    // task.
    if (gun && _session.CurrentTask() && _session.CurrentTaskIndex() >= gun->TaskNumberToDisable()) {
        gun->Host().SetActive(false);
    } else if (gun) {
        _worldSpaceUI.Show<GunRequiredView>(gun->GetWorldSpaceUIOwner(), WorldSpaceUIModel::Unlimited, true);
    }
}

void PathBlockagesModel::HandleInteractionEnded(IInteractable& left)
{
    const auto* gun = dynamic_cast<PathBlockageGun*>(&left);
    if (auto* notice = gun ? gun->GetWorldSpaceUIOwner().GetView<GunRequiredView>() : nullptr) {
        _worldSpaceUI.HideEntity(*notice, false);
    }
}

}
