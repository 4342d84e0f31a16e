#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Orvo::Reactive {

/// Holds what one view shows. It subscribes to its models in its constructor, and its view disposes it.
class ViewModel : public Engine::Object, public IDisposable {
public:
    /// Ends every subscription, routine, delayed call and tween that this owns. An override calls its base.
    void Dispose() override
    {
        EndSubscriptions();
        EndActivities();
    }
};

}
