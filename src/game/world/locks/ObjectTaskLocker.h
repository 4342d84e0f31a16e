#pragma once

#include "game/Prelude.h"

namespace Dustreach {

ENGINE_ENUM(LockByTaskStrategy, Deactivate, MakeNotInteractable);

/// The stretch of the story, in absolute task numbers, in which the object beside it is unlocked.
class ObjectTaskLocker final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("unlockAt", _absoluteTaskNumberToUnlock);
        fields.Optional("lockAt", _absoluteTaskNumberToLock);
        fields.Optional("strategy", _lockStrategy);
    }

    [[nodiscard]] LockByTaskStrategy LockStrategy() const { return _lockStrategy; }
    /// A lock number below the unlock number never locks again.
    [[nodiscard]] bool IsLockedAt(int task) const
    {
        return task < _absoluteTaskNumberToUnlock
            || (task >= _absoluteTaskNumberToLock && _absoluteTaskNumberToLock >= _absoluteTaskNumberToUnlock);
    }

private:
    int _absoluteTaskNumberToUnlock = 0;
    int _absoluteTaskNumberToLock = std::numeric_limits<int>::max();
    LockByTaskStrategy _lockStrategy = LockByTaskStrategy::Deactivate;
};

/// A component that an `ObjectTaskLocker` on its object can lock.
class IObjectLockableByTask {
public:
    virtual ~IObjectLockableByTask() = default;

    [[nodiscard]] virtual bool CanBeActivated() const { return true; }
    virtual void SetInteractability(bool) {}
};

}
