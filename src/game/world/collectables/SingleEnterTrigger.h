#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/world/GuidOwner.h"

namespace Dustreach::Gameplay {

/// An invisible zone that remembers that the character has been there.
class SingleEnterTrigger final : public GuidOwner, public IInteractable {
public:
    Event<> OnEnter;
    Event<> OnInitialized;

    [[nodiscard]] bool IsInteractable() const override { return true; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool Entered() const { return _entered; }
    [[nodiscard]] bool& ChangeMark() { return _isDirty; }

    /// Each does something only the first time.
    void Init(bool entered);
    void OnEntered();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool _isInitialized = false;
    bool _entered = false;
    bool _isDirty = false;
};

}
