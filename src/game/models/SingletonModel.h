#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

/// A model that exists once in a run. `T` has a constructor that takes a `Key`, which only `Instance` can make.
template <class T>
class SingletonModel : public ModelBase {
public:
    [[nodiscard]] static T& Instance() { return *PerRun<Slot>::Get().instance; }

protected:
    class Key {
        friend SingletonModel;
        Key() = default;
    };

private:
    static Ref<T> Create() { return Make<T>(Key()); }

    struct Slot {
        Ref<T> instance = Create();
    };
};

}
