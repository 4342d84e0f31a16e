#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/world/locks/ObjectTaskLocker.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::Gameplay {

ENGINE_ENUM(TriggerId, None, ExpeditionEnter, ExpeditionExit, ComingSoon, AlienMinesEnter);

/// Something that does nothing but open a window when the character touches it.
class WindowAnchor : public Component, public IInteractable {
public:
    [[nodiscard]] bool IsInteractable() const override { return true; }
    [[nodiscard]] UIOwner* GetUIOwner() const { return Host().FindInChildren<UIOwner>(Inactive::Include); }
};

class MailmanCompanion final : public WindowAnchor {};

/// The hunter, who scavenges while the player is busy or away.
class ScavengeCompanion final : public WindowAnchor {};

/// Marks where the story will go on one day.
class ComingSoonTrigger final : public WindowAnchor, public IObjectLockableByTask {
public:
    void Describe(Fields& fields) override { fields.Optional("triggerId", _triggerId); }

    [[nodiscard]] bool CanBeActivated() const override { return _canBeActivated; }
    void SetInteractability(bool isInteractable) override { _canBeActivated = isInteractable; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    TriggerId _triggerId = TriggerId::ComingSoon;
    bool _canBeActivated = true;
};

}
