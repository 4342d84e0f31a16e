/*
 * Swaps a building between its exterior and interior as a character enters and leaves. The
 * entrances and exits below it raise the events, _characterInside holds the state, and
 * ApplyVisibility derives both views from it.
 */
#include "game/world/props/Building.h"

#include "game/gameplay/character/Character.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

void Building::Describe(Fields& fields)
{
    fields.Optional("exterior", _exterior);
    fields.Optional("interior", _interior);
    fields.Optional("lockers", _lockers);
}

void Building::OnCreate()
{
    // Inactive ones are included, since an entrance or exit may sit under a part that is hidden.
    for (BuildingEntrance* entrance : Host().FindAllInChildren<BuildingEntrance>(Inactive::Include)) {
        entrance->CharacterEntered.Subscribe(this, &Building::Enter);
    }
    for (BuildingExit* exit : Host().FindAllInChildren<BuildingExit>(Inactive::Include)) {
        exit->CharacterExited.Subscribe(this, &Building::Leave);
    }
    ApplyVisibility();
}

bool Building::IsLocked() const
{
    // One living locker is enough to lock the building; empty handles and an empty list do not
    // lock it.
    return std::ranges::any_of(_lockers, [](const auto& locker) { return locker && locker->IsAlive(); });
}

void Building::Enter(Character& character)
{
    if (!_characterInside && !IsLocked()) {
        _characterInside = character;
        // A death inside counts as leaving, so the exterior comes back.
        character.Died.Subscribe(this, &Building::Leave);
        ApplyVisibility();
    }
}

void Building::Leave()
{
    // Clearing the handle first makes a second Leave do nothing and lets ApplyVisibility see an
    // empty building.
    if (const Handle<Character> character = std::exchange(_characterInside, nullptr)) {
        character->Died.Unsubscribe(this);
        ApplyVisibility();
    }
}

void Building::ApplyVisibility() const
{
    if (_interior) {
        _interior->SetActive(static_cast<bool>(_characterInside));
    }
    if (_exterior) {
        _exterior->SetActive(!_characterInside);
    }
}

}
