#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Remembers who is inside which trigger, and turns the changes into the colliders' events.
class TriggerContacts {
public:
    struct Contact {
        Handle<Collider> trigger;
        Handle<Collider> visitor;

        bool operator==(const Contact&) const = default;
    };

    /// Raises the exits first, so that whoever crosses from one area to the next ends up in the next.
    void Report(const std::vector<Contact>& present);
    /// For a collider that is being destroyed, and can't wait for the next report.
    void EndAllOf(const Collider& collider);

private:
    template <typename Predicate>
    void EndThose(Predicate hasEnded);

    std::vector<Contact> _contacts;
};

}
