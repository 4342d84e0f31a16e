/*
 * Makes the persistent models one at a time in a routine and destroys them in reverse.
 * `CreateModels` stores the recipes and starts that routine, which puts each new model in
 * `_models` and awaits its load before making the next, so a recipe can rely on the models before
 * it. `_isLoaded` is set once the list is through; an exception raises `LoadingFailed` instead and
 * leaves it false.
 */
#include "game/flow/PersistentModelsHolder.h"

#include "framework/pools/SimplePool.h"
#include "game/flow/IGameStatesController.h"
#include "game/models/saving/GameUpdateModel.h"
#include "game/models/saving/SavingModel.h"

namespace Dustreach {

void PersistentModelsHolder::Describe(Fields& fields)
{
    fields.Add("uiFacade", _uiFacade);
    fields.Add("flyingResourceViewsPool", _flyingResourceViewsPool);
}

void PersistentModelsHolder::CreateModels(ModelList recipes, IGameStatesController& gameStatesController)
{
    _settingsCollection.emplace();
    _recipes = std::move(recipes);
    SavingModel::Instance().InjectDependencies(*this, gameStatesController);
    StartRoutine(this, CreateModelsAsync(&gameStatesController));
}

float PersistentModelsHolder::GetProgress() const
{
    // With 12 recipes and 3 models made, this gives 0.25.
    return static_cast<float>(_models.size()) / static_cast<float>(_recipes.size());
}

void PersistentModelsHolder::ReloadModelsData()
{
    for (const Ref<IModel>& model : _models) {
        model->ReloadData();
    }
}

Routine PersistentModelsHolder::CreateModelsAsync(IGameStatesController* gameStatesController)
{
    co_await NextFrame();
    try {
        for (const ModelRecipe& recipe : _recipes) {
            // The holder goes in twice, as the creating `models` and as `persistent`. The model is
            // listed before it loads.
            _models.push_back(recipe.create({*this, *this, *gameStatesController}));
            co_await LoadModel(_models.back(), recipe.isSync);
        }
    } catch (...) {
        gameStatesController->LoadingFailed.Raise();
        throw;
    }
    _isLoaded = true;
}

Routine PersistentModelsHolder::LoadModel(Ref<IModel> model, bool isSync)
{
    if (isSync) {
        model->LoadSync();
        ModelLoaded.Raise(*model);
        co_return;
    }

    // Subscribed before `Load()`, so that the data passes through the update as it arrives. Once
    // unsubscribed, a later `DataLoaded` skips it.
    model->DataLoaded.Subscribe(
        this, [this](IModel&, ModelDataBase& data) { GameUpdateModel::UpdateIfRequired(*this, data); });
    co_await model->Load();
    model->DataLoaded.Unsubscribe(this);
    ModelLoaded.Raise(*model);
    co_await NextFrame();
}

void PersistentModelsHolder::OnDestroy()
{
    // All are disposed before the first is destroyed, so a `Dispose()` can still reach other
    // models.
    for (const Ref<IModel>& model : _models) {
        Guarded([&] { model->Dispose(); });
    }
    // Newest first, so that each goes before the earlier ones that it refers to.
    while (!_models.empty()) {
        ObjectOf(_models.back().Get())->Destroy();
        _models.pop_back();
    }
}

}
