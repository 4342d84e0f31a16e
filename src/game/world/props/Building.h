#pragma once

#include "game/world/CharacterTrigger.h"

namespace Dustreach::Gameplay {

class DestructibleObject;

class BuildingEntrance final : public CharacterTrigger {
public:
    Event<Character&> CharacterEntered;

private:
    void OnCharacterEntered(Character& character) override { CharacterEntered.Raise(character); }
};

class BuildingExit final : public CharacterTrigger {
public:
    Event<Character&> CharacterExited;

private:
    void OnCharacterEntered(Character& character) override { CharacterExited.Raise(character); }
};

/// Its roof and walls give way to its interior while the character is inside. Its entrances and exits are below it.
class Building final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsLocked() const;

private:
    void OnCreate() override;
    void Enter(Character& character);
    void Leave();
    void ApplyVisibility() const;

    Handle<SceneObject> _interior;
    Handle<SceneObject> _exterior;
    std::vector<Handle<DestructibleObject>> _lockers;
    Handle<Character> _characterInside;
};

}
