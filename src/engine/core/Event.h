#pragma once

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

/// Names one subscription, for an owner that has several to one event and wants to end only one.
enum class Subscription : std::uint32_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Ends every subscription of that owner.
    void Unsubscribe(const Object* owner);
    void Unsubscribe(Subscription subscription);
    void Clear() { _subscribers.reset(); }
    [[nodiscard]] bool HasSubscribers() const;

protected:
    struct Subscriber {
        WeakLink owner;
        Subscription id;
        std::shared_ptr<void> callback;
        std::uint32_t epoch = owner.SubscriptionEpoch();

        [[nodiscard]] bool IsCurrent() const { return owner.IsAlive() && owner.SubscriptionEpoch() == epoch; }
    };
    using Subscribers = std::vector<Subscriber>;

    Subscription Add(const Object* owner, std::shared_ptr<void> callback);
    [[nodiscard]] std::shared_ptr<const Subscribers> Snapshot() const { return _subscribers; }

private:
    Subscribers& Editable();

    // Copied on write, so that a running notification keeps the list that it started with.
    std::shared_ptr<Subscribers> _subscribers;
    std::uint32_t _lastId = 0;
};

/// A multicast callback. It notifies, in order, the subscribers that it had when it was raised and that are still
/// alive.
///
///     inventory.ItemChanged.Subscribe(this, &Hud::HandleItemChanged);
///     button.Clicked.Subscribe(this, [this] { Close(); });
template <class... Arguments>
class Event : public EventBase {
public:
    /// The handler is a member function of the owner or any callable; it takes all of the arguments or none.
    /// The subscription ends with its owner.
    template <std::derived_from<Object> Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler)
    {
        return Add(owner, std::make_shared<Callback>(Adapt(owner, std::move(handler))));
    }

    /// An exception from a subscriber ends the notification and reaches the caller.
    void Raise(Arguments... arguments) const
    {
        ForEachCallback([&](Callback& callback) { callback(arguments...); });
    }

    /// For a loop that must go on: what a subscriber throws is reported, and the next one is called.
    void RaiseGuarded(Arguments... arguments) const
    {
        ForEachCallback([&](Callback& callback) { Guarded([&] { callback(arguments...); }); });
    }

private:
    using Callback = std::function<void(Arguments...)>;

    template <class Visit>
    void ForEachCallback(Visit visit) const
    {
        if (const auto subscribers = Snapshot()) {
            for (const Subscriber& subscriber : *subscribers) {
                if (subscriber.IsCurrent()) {
                    visit(*static_cast<Callback*>(subscriber.callback.get()));
                }
            }
        }
    }

    template <class Owner, class Handler>
    static Callback Adapt([[maybe_unused]] Owner* owner, Handler handler)
    {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::invocable<Handler&, Arguments...>) {
                return handler;
            } else {
                return [handler = std::move(handler)](Arguments...) mutable { handler(); };
            }
        } else if constexpr (std::invocable<Handler, Owner*, Arguments...>) {
            return [owner, handler](Arguments... arguments) { (owner->*handler)(arguments...); };
        } else {
            return [owner, handler](Arguments...) { (owner->*handler)(); };
        }
    }
};

}
