/*
 * Carries objects from destruction to the release of their memory, which are separate steps.
 * `Destroy` runs the hook once and turns weak handles false; losing the last reference does the
 * same and then buries the object. On the main thread the buried wait in the application's list
 * until `FreeAll` deletes those that are still unreferenced.
 */
#include "engine/core/Object.h"

#include "engine/core/Application.h"
#include "engine/core/Graveyard.h"

#include <stdexcept>

namespace Engine {

namespace {
// Not per run: it is how a test sees what a run has left behind.
thread_local std::size_t liveCount = 0;
}

Object::Object()
{
    ++liveCount;
}

Object::~Object()
{
    --liveCount;
    // The object counts as one watcher of its lifeline, so whichever goes last, object or handle,
    // frees it.
    if (_lifeline) {
        _lifeline->isAlive = false;
        if (--_lifeline->watchers == 0) {
            delete _lifeline;
        }
    }
}

std::size_t Object::LiveCount()
{
    return liveCount;
}

void Object::Destroy()
{
    if (_stage != Stage::Alive) {
        return;
    }
    _stage = Stage::Dying;
    Guarded([this] { Dismantle(); });
    MarkDestroyed();
}

// Owners remember the epoch they started in, so raising it outdates them all without a list. With
// no lifeline nobody has remembered one.
void Object::EndActivities()
{
    if (_lifeline) {
        ++_lifeline->epoch;
    }
}

void Object::EndSubscriptions()
{
    if (_lifeline) {
        ++_lifeline->subscriptionEpoch;
    }
}

void Object::MarkDestroyed()
{
    _stage = Stage::Destroyed;
    if (_lifeline) {
        _lifeline->isAlive = false;
    }
}

void Object::ReleaseLastReference()
{
    // `OnDestroy` may take and drop references of its own.
    ++_references;
    Destroy();
    --_references;
    Graveyard::Bury(*this);
}

// Created on first use, with one watcher for the object and one for the caller.
Lifeline* Object::Watch() const
{
    if (!_lifeline) {
        _lifeline = new Lifeline{.isAlive = IsAlive()};
    }
    ++_lifeline->watchers;
    return _lifeline;
}

void WeakLink::Free(Lifeline* lifeline)
{
    delete lifeline;
}

void ThrowEmptyRef()
{
    throw std::logic_error("An empty Ref or Asset was used; test it first.");
}

void ThrowDeadHandle()
{
    throw std::logic_error("A Handle was used that is empty, or whose object is destroyed; test it first.");
}

// The flag keeps an object from being listed twice when a reference is taken and dropped again
// before `FreeAll`.
void Graveyard::Bury(Object& object)
{
    if (!Application::IsMainThread()) {
        delete &object;
    } else if (!std::exchange(object._isBuried, true)) {
        Application::Current()._buried.push_back(&object);
    }
}

void Graveyard::FreeAll()
{
    std::vector<Object*>& buried = Application::Current()._buried;
    // By index, as a destructor may bury further objects and grow the list.
    for (std::size_t index = 0; index < buried.size(); ++index) {
        Object* object = buried[index];
        object->_isBuried = false;
        if (object->_references == 0) {
            // References taken and dropped during destruction then never reach zero, which would
            // bury the object again.
            object->_references = 1;
            delete object;
        }
    }
    buried.clear();
}

}
