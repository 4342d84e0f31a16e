/*
 * Plays one animation for all the workshops of a crafter: while enabled it listens to their state
 * changes, and each change works out anew whether the animation runs.
 */
#include "game/items/crafting/CrafterNPC.h"

#include "game/gameplay/tasks/BigObjective.h"
#include "game/items/crafting/WorkshopAnimation.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach {

void CrafterNPC::WorkshopInfo::Describe(Fields& fields)
{
    fields.Add("workshop", _workshop);
    // Made before it is dereferenced below, so it is there even when content gives no requirement.
    if (!_tasksProgressRequirement) {
        _tasksProgressRequirement = std::make_shared<Gameplay::BigObjectiveTaskConfig>();
    }
    fields.Optional("tasksProgressRequirement", *_tasksProgressRequirement);
}

void CrafterNPC::Describe(Fields& fields)
{
    fields.Optional("uiOwner", _uiOwner);
    fields.Add("npcSettings", _npcSettings);
    fields.Add("workshops", _workshops);
    fields.Optional("workshopAnimation", _workshopAnimation);
}

void CrafterNPC::OnEnable()
{
    for (const WorkshopInfo& info : _workshops) {
        info.GetWorkshop().StateChanged.Subscribe(this, &CrafterNPC::HandleWorkshopStateChanged);
    }
}

void CrafterNPC::OnDisable()
{
    EndSubscriptions();
}

void CrafterNPC::HandleWorkshopStateChanged()
{
    if (!_workshopAnimation) {
        OrvoLogger::LogError("The animation hasn't been set properly on {}", Host().Name());
        return;
    }
    // One workshop that stops leaves the animation on while another still produces.
    _workshopAnimation->SetState(std::ranges::any_of(_workshops, &WorkshopInfo::IsProductionInProcess));
}

}
