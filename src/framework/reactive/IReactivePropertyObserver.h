#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ReactiveSubscriptionsController.h"

namespace Orvo::Reactive {

/// What a view binds through. A window is its own observer, and hands itself to its sub-views.
///
///     observer.RegisterReactiveSource(_viewModel, viewModel, this);
///     observer.Subscribe(_viewModel->Title(), this, [this](const std::string& title) { _label->SetText(title); });
///     observer.Subscribe(_viewModel->Price(), this, &PriceTag::ShowPrice);
class IReactivePropertyObserver {
public:
    virtual ~IReactivePropertyObserver() = default;

    /// Binds the view to a view model, which is stored in `field`, a member of the view. The earlier one is disposed
    /// and the view's subscriptions end; when the view is the root, so do those of all its sub-views. Binding the same
    /// view model again changes nothing. A view that is unbound lets go of its field at the end of the frame.
    template <class Source>
    void RegisterReactiveSource(
        Engine::Ref<Source>& field, std::type_identity_t<Engine::Ref<Source>> newSource, const Engine::Object* view)
    {
        BindSource(field, std::move(newSource), view, false);
    }

    /// Binds the view as `RegisterReactiveSource` does, to a view model that someone else owns and disposes: a cell
    /// of a list that shows one row now and another later. Neither this binding's end nor its replacement disposes it.
    template <class Source>
    void LendReactiveSource(
        Engine::Ref<Source>& field, std::type_identity_t<Engine::Ref<Source>> newSource, const Engine::Object* view)
    {
        BindSource(field, std::move(newSource), view, true);
    }

    /// Calls the handler with the value now, and after every change. It is a callable or a member function of the view.
    template <class T, class View, class Handler>
    void Subscribe(const IReactiveProperty<T>& property, View* view, Handler handler)
    {
        Controller().Subscribe(property, typeid(T), view, WithValue(property, view, std::move(handler)), true);
    }

    template <class T, class View, class Handler>
    void SubscribeWithoutImmediateCall(const IReactiveProperty<T>& property, View* view, Handler handler)
    {
        Controller().Subscribe(property, typeid(T), view, WithValue(property, view, std::move(handler)), false);
    }

    /// Calls the handler with the list now, and after every change.
    template <class T, class View, class Handler>
    void Subscribe(const IReactiveListProperty<T>& list, View* view, Handler handler)
    {
        const auto show = [&list, view, handler = std::move(handler)] { Call(view, handler, list); };
        Controller().Subscribe(list, typeid(T), view, show, true);
    }

    /// Ends the view's subscriptions; its view model stays.
    void Unsubscribe(const Engine::Object* view) { Controller().Unsubscribe(view); }

protected:
    [[nodiscard]] virtual ReactiveSubscriptionsController& Controller() = 0;
    virtual void OnSourceReplacing(Engine::Object* /*oldSource*/, Engine::Object* /*newSource*/) {}

private:
    template <class Source>
    void BindSource(Engine::Ref<Source>& field, Engine::Ref<Source> newSource, const Engine::Object* view, bool isLent)
    {
        if (field == newSource && Controller().HasSource(view)) {
            return;
        }
        const Engine::Ref<Engine::Object> source(Engine::ObjectOf(newSource.Get()));
        OnSourceReplacing(Engine::ObjectOf(field.Get()), source.Get());
        field = std::move(newSource);
        Controller().RegisterSource(
            source, view,
            [&field, bound = source.Get()] {
                if (Engine::ObjectOf(field.Get()) == bound) {
                    field.Reset();
                }
            },
            isLent);
    }

    template <class View, class Handler, class Argument>
    static void Call([[maybe_unused]] View* view, const Handler& handler, const Argument& argument)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            (view->*handler)(argument);
        } else {
            handler(argument);
        }
    }

    template <class T, class View, class Handler>
    static auto WithValue(const IReactiveProperty<T>& property, View* view, Handler handler)
    {
        // The handler gets a copy, since it may set the property again.
        return [&property, view, handler = std::move(handler)] { Call(view, handler, T(property.Value())); };
    }
};

/// A component that owns the subscriptions of itself and of its sub-views. It says when they may call it, and calls
/// `UnsubscribeAllReactive` when it is released or destroyed.
class IReactivePropertyRootObserver : public IReactivePropertyObserver {
public:
    /// A subscription that finds this false at a change ends, without calling its view.
    [[nodiscard]] virtual bool IsReactivePropertyObserverAlive() const = 0;

protected:
    /// Disposes every view model and ends every subscription.
    void UnsubscribeAllReactive() { _controller.UnsubscribeAllReactive(); }

private:
    ReactiveSubscriptionsController& Controller() final { return _controller; }

    ReactiveSubscriptionsController _controller{*this};
};

}
