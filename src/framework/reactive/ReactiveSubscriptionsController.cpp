#include "framework/reactive/ReactiveSubscriptionsController.h"

#include "framework/IDisposable.h"
#include "framework/OrvoLogger.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactivePropertyHandler.h"

namespace Orvo::Reactive {

using namespace Engine;

namespace {

/// Owns the end-of-frame calls, which must outlast a pool's ending of its views' activities.
struct Janitor : Object {};

void DisposeSource(const Ref<Object>& source)
{
    if (const auto disposable = source.As<IDisposable>()) {
        disposable->Dispose();
    }
}

void ReleaseHandlers(std::vector<Ref<ReactivePropertyHandler>>& handlers)
{
    for (auto& handler : std::exchange(handlers, {})) {
        ReactivePropertyHandlersPool::ReleaseAndDispose(std::move(handler));
    }
}

}

bool ReactiveSubscriptionsController::HasSource(const Object* view) const
{
    return std::ranges::any_of(
        _bindings, [&](const Binding& binding) { return binding.view == view && binding.source; });
}

void ReactiveSubscriptionsController::RegisterSource(
    Ref<Object> source, const Object* view, std::function<void()> letGo, bool isLent)
{
    if (view == ObjectOf(&_observer)) {
        UnsubscribeAllReactive();
    } else {
        Binding& earlier = BindingOf(view);
        const Ref<Object> replaced = std::exchange(earlier.source, nullptr);
        if (!earlier.isLent) {
            DisposeSource(replaced);
        }
        Unsubscribe(view);
    }
    Binding& binding = BindingOf(view);
    binding.source = std::move(source);
    binding.letGo = std::move(letGo);
    binding.isLent = isLent;
}

void ReactiveSubscriptionsController::Subscribe(const IChangeable& property, const std::type_info& valueType,
    const Object* view, std::function<void()> action, bool callImmediately)
{
    if (!HasSource(view)) {
        OrvoLogger::LogError("ReactiveSubscriptionsController.Subscribe<{}>() error: there is no _reactiveSource! "
                             "Call RegisterSource() before subscription",
            TypeName(valueType));
    }
    // Listed before it is bound, so that an immediate call which re-binds the view ends this subscription too.
    const auto handler = ReactivePropertyHandlersPool::Get();
    BindingOf(view).handlers.push_back(handler);
    handler->Bind(_observer, *view, property, std::move(action), callImmediately);
}

void ReactiveSubscriptionsController::Unsubscribe(const Object* view)
{
    ReleaseHandlers(BindingOf(view).handlers);
}

void ReactiveSubscriptionsController::UnsubscribeAllReactive()
{
    // Taken aside, since a view model's disposal may bind or unbind views.
    auto bindings = std::exchange(_bindings, {});
    for (const Binding& binding : bindings) {
        if (!binding.isLent) {
            Guarded([&] { DisposeSource(binding.source); });
        }
    }
    for (Binding& binding : bindings) {
        ReleaseHandlers(binding.handlers);
        LetGoAtEndOfFrame(binding);
    }
}

ReactiveSubscriptionsController::Binding& ReactiveSubscriptionsController::BindingOf(const Object* view)
{
    const auto found = std::ranges::find_if(_bindings, [&](const Binding& binding) { return binding.view == view; });
    return found != _bindings.end() ? *found : _bindings.emplace_back(Binding{.view = view});
}

void ReactiveSubscriptionsController::LetGoAtEndOfFrame(Binding& binding)
{
    if (!binding.source) {
        return;
    }
    // Until then the view may still use its view model: it is often closed from inside one of that one's handlers.
    const Handle<IReactivePropertyRootObserver> observer = _observer;
    CallAtEndOfFrame(&PerRun<Janitor>::Get(), [this, observer, ended = std::move(binding)] {
        const bool isBoundAgain = observer && HasSource(ended.view.Get());
        if (ended.view && !isBoundAgain) {
            ended.letGo();
        }
    });
}

}
