#pragma once

#include "game/models/IModelsHolder.h"

namespace Dustreach {

class IGameStatesController;
class PersistentModelsHolder;

/// What a model's constructor can be given.
struct ModelContext {
    /// The holder that is creating the model.
    IModelsHolder& models;
    PersistentModelsHolder& persistent;
    IGameStatesController& states;
};

/// How to make one model. The lists of these are in game/boot/.
struct ModelRecipe {
    Ref<IModel> (*create)(const ModelContext&);
    /// Loads within the call that creates it, and is never migrated.
    bool isSync = false;
};

/// In the order of creation; each model has loaded before the next is made.
using ModelList = std::vector<ModelRecipe>;

}
