/*
 * Keeps an event's subscribers in a shared vector that a running notification may hold as a
 * snapshot. Changes here go through Editable(), which first copies the vector if anyone else holds
 * it. A subscription whose owner is gone stays listed but no longer counts, and the next Add
 * sweeps it out.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::Unsubscribe(const Object* owner)
{
    if (_subscribers) {
        const WeakLink link(owner);
        std::erase_if(Editable(), [&](const Subscriber& subscriber) { return subscriber.owner == link; });
    }
}

void EventBase::Unsubscribe(Subscription subscription)
{
    if (_subscribers) {
        std::erase_if(Editable(), [&](const Subscriber& subscriber) { return subscriber.id == subscription; });
    }
}

bool EventBase::HasSubscribers() const
{
    return _subscribers
        && std::ranges::any_of(*_subscribers, [](const Subscriber& subscriber) { return subscriber.IsCurrent(); });
}

Subscription EventBase::Add(const Object* owner, std::shared_ptr<void> callback)
{
    Subscribers& subscribers = Editable();
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.IsCurrent(); });
    // Ids start at 1, so that 0 stays free for None.
    const auto id = static_cast<Subscription>(++_lastId);
    subscribers.push_back({WeakLink(owner), id, std::move(callback)});
    return id;
}

EventBase::Subscribers& EventBase::Editable()
{
    if (!_subscribers) {
        _subscribers = std::make_shared<Subscribers>();
    } else if (_subscribers.use_count() > 1) {
        _subscribers = std::make_shared<Subscribers>(*_subscribers);
    }
    return *_subscribers;
}

}
