#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Dustreach::Gameplay {
class DestructibleObject;
class SingleEnterTrigger;
}

namespace Dustreach {

ENGINE_ENUM(UnlockRule, All, Any);

/// A part of a location that stays dark until the way into it is cleared. It is authored unlocked, and tints what is
/// below its object. Nothing is saved: its state follows from that of its lockers and its trigger.
class LockableArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Not raised for an area that is open from the start.
    Event<> Unlocked;

    [[nodiscard]] bool IsLocked() const { return _isLocked; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    [[nodiscard]] bool AreLockersInitialized() const;
    [[nodiscard]] bool IsWayOpen() const;
    void Lock();
    void Unlock();
    void SetDarkness(float darkness) const;
    void ShowState(bool isLocked) const;

    std::vector<Handle<Gameplay::DestructibleObject>> _lockers;
    UnlockRule _unlockRule = UnlockRule::All;
    Handle<Gameplay::SingleEnterTrigger> _lockingTrigger;
    std::vector<Handle<SceneObject>> _deactivableObjects;
    /// Whatever is below these keeps its colours.
    std::vector<Handle<SceneObject>> _excluded;
    Handle<SceneObject> _lockedStateRoot;
    Handle<SceneObject> _unlockedStateRoot;

    std::vector<Handle<Renderer>> _renderers;
    Tween _unlockSequence;
    bool _isLocked = false;
    bool _isInitialized = false;
};

}
