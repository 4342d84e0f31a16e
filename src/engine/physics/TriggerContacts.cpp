/*
 * Compares the contacts of a step with those remembered, and raises entered, stayed and exited
 * events on the visitor first and then on the trigger. `Report` and `EndAllOf` both end contacts
 * through `EndThose`. Handlers may destroy or disable colliders at any point, so handles are
 * checked again before each event.
 */
#include "engine/physics/TriggerContacts.h"

namespace Engine {

namespace {

using Contact = TriggerContacts::Contact;

bool Contains(const std::vector<Contact>& contacts, const Contact& contact)
{
    return std::ranges::find(contacts, contact) != contacts.end();
}

bool AreBothEnabled(const Contact& contact)
{
    return contact.trigger && contact.visitor && contact.trigger->IsActiveAndEnabled()
        && contact.visitor->IsActiveAndEnabled();
}

void RaiseOn(const Handle<Collider>& collider, Event<Collider&> Collider::*event, const Handle<Collider>& other)
{
    if (collider && other) {
        Guarded([&] { (*collider.*event).Raise(*other); });
    }
}

void RaiseOnBoth(const Contact& contact, Event<Collider&> Collider::*event)
{
    RaiseOn(contact.visitor, event, contact.trigger);
    RaiseOn(contact.trigger, event, contact.visitor);
}

}

template <typename Predicate>
void TriggerContacts::EndThose(Predicate hasEnded)
{
    // Searched afresh each time: a handler may destroy a collider, and so end other contacts.
    for (auto found = std::ranges::find_if(_contacts, hasEnded); found != _contacts.end();
         found = std::ranges::find_if(_contacts, hasEnded)) {
        // Copied and forgotten before the events, so that a handler that calls `EndAllOf` can't
        // raise the same exit twice.
        const Contact ended = *found;
        _contacts.erase(found);
        RaiseOnBoth(ended, &Collider::TriggerExited);
    }
}

void TriggerContacts::Report(const std::vector<Contact>& present)
{
    EndThose([&](const Contact& contact) { return !Contains(present, contact); });
    for (const Contact& contact : present) {
        // A handler called earlier in this report may have disabled or destroyed either one.
        if (!AreBothEnabled(contact)) {
            continue;
        }
        if (Contains(_contacts, contact)) {
            RaiseOnBoth(contact, &Collider::TriggerStayed);
        } else {
            // Remembered before the events, so that a collider destroyed by a handler still gets
            // its exit through `EndAllOf`.
            _contacts.push_back(contact);
            RaiseOnBoth(contact, &Collider::TriggerEntered);
        }
    }
}

void TriggerContacts::EndAllOf(const Collider& collider)
{
    EndThose([&](const Contact& contact) { return contact.trigger == &collider || contact.visitor == &collider; });
}

}
