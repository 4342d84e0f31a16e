#pragma once

#include "engine/core/Types.h"

namespace Engine {

class Fields;
class SceneObject;

/// One behaviour of a scene object. Its life, as far as its object is ever active:
///
///     OnCreate, then OnEnable, OnStart (once), Update and LateUpdate each frame, OnDisable, ..., OnDestroy
///
/// When a subtree is activated, every `OnCreate` in it runs before the first `OnEnable`. A clone is a new component
/// with copies of the described fields, so whatever else it needs is built in `OnCreate`. `Destroy` removes only this
/// component; `Host().Destroy()` removes its object.
class Component : public Object {
public:
    /// Lists the fields that content sets. An override calls its base first.
    virtual void Describe(Fields&) {}
    /// Runs after content has set fields (again after each override), before references are bound and before the
    /// object's listed children exist. Clones skip it. It may add children, and throw a `ContentError`.
    virtual void AfterRead() {}

    /// The object that this is a part of.
    [[nodiscard]] SceneObject& Host() const { return *_host; }

    /// The component's own switch; "enabled" in content.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The object, or one of its ancestors, got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}

private:
    friend class ComponentLoop;
    friend class SceneObject;

    // A component that doesn't override one of these drops out of that list at its first call, and costs nothing after.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    void Dismantle() final;
    void Create();
    void Refresh();
    void Retire();

    SceneObject* _host = nullptr;
    Types::Factory _factory = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isInLoop = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}
