#pragma once

#include "game/flow/Scene.h"

namespace Dustreach {

class ModelDataBase;

/// A unit of game state, as its holder sees it. Models derive from `ModelBase` or `ComponentModelBase`.
class IModel {
public:
    virtual ~IModel() = default;

    Event<IModel&> Loaded;
    /// The saved values are applied, and the model hasn't used them yet.
    Event<IModel&, ModelDataBase&> DataLoaded;

    /// The scene in which the model lives; `None` for any.
    [[nodiscard]] virtual Scene RequiredScene() const = 0;
    [[nodiscard]] virtual ModelDataBase& SaveableData() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;

    virtual Routine Load() = 0;
    /// Loads within the call, without the asynchronous preparation.
    virtual void LoadSync() = 0;
    virtual void ReloadData() = 0;

    /// Called when the model's holder ends, while the scene and the other models are still there; also before its data
    /// is reloaded, after which it goes on. A model that is destroyed needs none of this to end its subscriptions.
    virtual void Dispose() {}
};

}
