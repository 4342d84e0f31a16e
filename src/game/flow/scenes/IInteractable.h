#pragma once

namespace Dustreach::Gameplay {

/// A scene component that answers when the character walks into its trigger.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    [[nodiscard]] virtual bool IsInteractable() const = 0;
};

}
