#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// What weak handles look at. It outlives its object for as long as one of them does.
struct Lifeline {
    std::uint32_t watchers = 1;
    std::uint32_t epoch = 0;
    std::uint32_t subscriptionEpoch = 0;
    bool isAlive = true;
};

/// The base of everything that has a lifetime: models, view models, records, scene objects and components.
///
/// An object is destroyed by `Destroy`, or when its last `Ref` goes. Its memory is freed between frames, so code may
/// destroy the object that it is running in. An object may also live on the stack or inside another one.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True until `OnDestroy` has returned.
    [[nodiscard]] bool IsAlive() const { return _stage != Stage::Destroyed; }
    /// Turns every handle false, which ends the subscriptions, routines, delayed calls and tweens that this owns.
    void Destroy();
    /// Ends the routines, delayed calls and tweens that this has started so far. Subscriptions stay.
    void EndActivities();
    /// Ends the subscriptions that this has made so far, to whatever event.
    void EndSubscriptions();

    /// How many objects hold memory right now; a leak shows as a number that keeps rising.
    [[nodiscard]] static std::size_t LiveCount();

protected:
    virtual void OnDestroy() {}

private:
    enum class Stage : std::uint8_t { Alive, Dying, Destroyed };

    friend class Component;
    friend class Graveyard;
    friend class SceneObject;
    friend class StrongLink;
    friend class WeakLink;

    virtual void Dismantle() { OnDestroy(); }
    void MarkDestroyed();
    void ReleaseLastReference();
    [[nodiscard]] Lifeline* Watch() const;

    mutable Lifeline* _lifeline = nullptr;
    // Starts at one, which `Make` adopts: a constructor may hand out `this`, and an object on the stack is never freed.
    std::uint32_t _references = 1;
    Stage _stage = Stage::Alive;
    bool _isBuried = false;
};

}
