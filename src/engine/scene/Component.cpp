/*
 * Carries components through their life. Refresh compares whether a component should run with
 * whether it does, makes the enabling or disabling call, and enters it in the per-run loop, which
 * then starts and updates it. Both sides work on the component's own flags.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Calls the running components each frame, in the order in which they were enabled.
class ComponentLoop final : public Object {
public:
    ComponentLoop()
    {
        Frame::On(Phase::Update).Subscribe(this, &ComponentLoop::Update);
        Frame::On(Phase::LateUpdate).Subscribe(this, &ComponentLoop::LateUpdate);
    }

    void Join(Component& component)
    {
        if (!std::exchange(component._isInLoop, true)) {
            _components.emplace_back(&component);
        }
    }

private:
    void Update()
    {
        StartNewcomers();
        CallEach(&Component::_wantsUpdate, &Component::Update);
    }

    void LateUpdate()
    {
        StartNewcomers();
        CallEach(&Component::_wantsLateUpdate, &Component::LateUpdate);
        // Entries leave only here, after the walks, so no index shifts under them. One enabled
        // during the walk above is not started yet and stays for the next Update.
        std::erase_if(_components, [](const Ref<Component>& component) {
            const bool hasCalls = !component->_isStarted || component->_wantsUpdate || component->_wantsLateUpdate;
            component->_isInLoop = component->_isRunning && hasCalls;
            return !component->_isInLoop;
        });
    }

    // Both walks go by index, since a call may enable more components.
    void StartNewcomers()
    {
        for (std::size_t index = 0; index < _components.size(); ++index) {
            Component& component = *_components[index];
            // Marked before the call, so OnStart never repeats, even after the component is
            // disabled and enabled again.
            if (component._isRunning && !std::exchange(component._isStarted, true)) {
                Guarded([&] { component.OnStart(); });
            }
        }
    }

    void CallEach(bool Component::*isWanted, void (Component::*call)())
    {
        for (std::size_t index = 0; index < _components.size(); ++index) {
            Component& component = *_components[index];
            if (component._isRunning && component._isStarted && component.*isWanted) {
                Guarded([&] { (component.*call)(); });
            }
        }
    }

    std::vector<Ref<Component>> _components;
};

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Dismantle()
{
    Retire();
    if (_host) {
        std::erase(_host->_components, this);
    }
}

void Component::Create()
{
    // The flag is last in the condition, so a component on an inactive object stays uncreated and
    // can be created later.
    if (_stage == Stage::Alive && _host->IsActiveInHierarchy() && !std::exchange(_isCreated, true)) {
        Guarded([this] { OnCreate(); });
    }
}

void Component::Refresh()
{
    const bool shouldRun = _isCreated && _isEnabled && _stage == Stage::Alive && _host->IsActiveInHierarchy();
    // Set before the callbacks, so a SetEnabled from within one compares with the new state.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        PerRun<ComponentLoop>::Get().Join(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire()
{
    // Dying first makes Refresh disable it, without touching a host that may be null, and so
    // OnDisable precedes OnDestroy.
    _stage = Stage::Dying;
    Refresh();
    if (std::exchange(_isCreated, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

}
