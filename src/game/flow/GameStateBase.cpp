/*
 * Runs the life of a game state's models. `Enable` starts `LoadModels`, which registers the
 * persistent models, creates and loads the state's own from their recipes, waits for the
 * persistent ones and then raises `Loaded`. Registration sorts models into the lists that `Update`
 * and `LateUpdate` walk, while application events go through all registered models. `Disable`
 * stops the calls at once but may leave the disposal to the next `Update` or `Enable`. Disposed
 * models stay in `_endedModels` until a scene is unloaded or the state is destroyed.
 */
#include "game/flow/GameStateBase.h"

#include "game/flow/Game.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/flow/ScenesModel.h"
#include "game/models/saving/GameUpdateModel.h"

#include <ranges>

namespace Dustreach {

namespace {

/// Enough that a scene switch is over in moments, few enough that no frame of it stalls.
constexpr int ModelsCreatedInAFrame = 6;

}

GameStateBase::GameStateBase(GameStateContext context, GameStateType type, Scene requiredScene, ModelList models)
    : _persistentModels(context.persistent)
    , _gameStatesController(context.states)
    , _type(type)
    , _requiredScene(requiredScene)
    , _recipes(std::move(models))
{
}

float GameStateBase::GetProgress() const
{
    // A model counts from its creation, before its data has loaded, so 1 can be reached while
    // `IsLoaded` is still false. With 3 of 12 made it is 0.25; a state without recipes gives 1
    // instead of dividing by zero.
    return _recipes.empty() ? 1.0f : static_cast<float>(_models.size()) / static_cast<float>(_recipes.size());
}

GameSave GameStateBase::GetSave(bool fullData) const
{
    GameSave save;
    for (IModel* model : _registeredModels) {
        // Unloaded data has no version yet, and writing "0.0" would have it migrated again.
        if (ModelDataBase& data = model->SaveableData(); data.IsLoaded()) {
            Guarded([&] { save.dataByModels.push_back({data.SaveKey(), data.GetUpdates(fullData), data.Version()}); });
        }
    }
    return save;
}

Routine GameStateBase::ReloadModelsDataAsync()
{
    // A copy of the references, so that the walk does not depend on either list staying the same
    // between the awaits.
    std::vector<Ref<IModel>> models = _persistentModels.Models();
    models.insert(models.end(), _models.begin(), _models.end());
    for (const Ref<IModel>& model : models) {
        co_await model->Load();
    }
    ModelsDataReloaded.Raise();
}

void GameStateBase::Enable()
{
    // The state may be entered again before an `Update` has cleared it. New models would then be
    // added to the old ones: 6 recipes would count 12 models, a progress of 2.
    if (_needToDispose) {
        Dispose();
    }
    _isEnabled = true;
    StartRoutine(this, LoadModels());
    OnEnabled();
}

void GameStateBase::Disable()
{
    _isEnabled = false;
    EndActivities();
    if (_updateListeners.empty()) {
        Dispose();
    } else {
        _needToDispose = true;
    }
    OnDisabled();
}

void GameStateBase::Dispose()
{
    EndActivities();
    // Has to come before `EndModels`, which subscribes `FreeEndedModels` to the next unloading of
    // a scene.
    EndSubscriptions();
    EndModels();
    // Persistent models are dropped from the lists too. `RegisterListeners` skips a model it
    // already knows, so without this the next `Enable` would not get them back into the frame
    // lists.
    _registeredModels.clear();
    _updateListeners.clear();
    _lateUpdateListeners.clear();
    _needToDispose = false;
    _isLoaded = false;
}

void GameStateBase::Update()
{
    if (_needToDispose) {
        Dispose();
    }
    CallEachFrame(_updateListeners, &IUpdateListener::Update);
}

void GameStateBase::LateUpdate()
{
    CallEachFrame(_lateUpdateListeners, &ILateUpdateListener::LateUpdate);
}

void GameStateBase::OnApplicationFocus(bool focus)
{
    Notify(&IOnApplicationFocusListener::OnApplicationFocus, focus);
}

void GameStateBase::OnApplicationPause(bool pause)
{
    Notify(&IOnApplicationPauseListener::OnApplicationPause, pause);
}

void GameStateBase::OnApplicationQuit()
{
    Notify(&IOnApplicationQuitListener::OnApplicationQuit);
}

Routine GameStateBase::CreateModelsAsync()
{
    // A few models a frame, so that the loading screen keeps moving.
    co_await NextFrame();
    int createdThisFrame = 0;
    for (const ModelRecipe& recipe : _recipes) {
        const Ref<IModel> model = recipe.create({*this, _persistentModels, _gameStatesController});
        _models.push_back(model);
        // Subscribed ahead of `Load`, so that data stored by an older game is brought up to date
        // on the first load as well.
        model->DataLoaded.Subscribe(
            this, [this](IModel&, ModelDataBase& data) { GameUpdateModel::UpdateIfRequired(*this, data); });
        co_await model->Load();
        RegisterListeners(*model);
        // With 14 recipes the batches are 6, 6 and 2; loads that wait spread them over more
        // frames.
        if (++createdThisFrame == ModelsCreatedInAFrame) {
            createdThisFrame = 0;
            co_await NextFrame();
        }
    }
}

const IModelsHolder* GameStateBase::Fallback() const
{
    return &_persistentModels;
}

void GameStateBase::OnDestroy()
{
    Dispose();
    FreeEndedModels();
}

Routine GameStateBase::LoadModels()
{
    // Subscribed before the walk over the existing models, so that none falls between the two. One
    // that comes both ways is registered once.
    _persistentModels.ModelLoaded.Subscribe(this, &GameStateBase::RegisterListeners);
    for (const Ref<IModel>& model : _persistentModels.Models()) {
        RegisterListeners(*model);
    }

    try {
        co_await CreateModelsAsync();
    } catch (...) {
        _gameStatesController.LoadingFailed.Raise();
        throw;
    }
    // The state's own models can be ready first, and `Loaded` promises both kinds.
    while (!_persistentModels.IsLoaded()) {
        co_await NextFrame();
    }

    _isLoaded = true;
    Get<ScenesModel>().SceneActivated.Subscribe(this, &GameStateBase::DoUpdateListenersRevision);
    Loaded.Raise();
    OnModelsLoaded();
}

void GameStateBase::RegisterListeners(IModel& model)
{
    if (std::ranges::find(_registeredModels, &model) != _registeredModels.end()) {
        return;
    }
    _registeredModels.push_back(&model);

    const bool isPausable = !dynamic_cast<IUpdateListenerNotPausable*>(&model);
    if (auto* listener = dynamic_cast<IUpdateListener*>(&model)) {
        _updateListeners.push_back({listener, &model, isPausable});
    }
    if (auto* listener = dynamic_cast<ILateUpdateListener*>(&model)) {
        _lateUpdateListeners.push_back({listener, &model, isPausable});
    }
}

void GameStateBase::DoUpdateListenersRevision(Scene scene)
{
    for (const Ref<IModel>& model : _models) {
        // A model that names no scene passes only in a state that names none either; otherwise its
        // scene must be the activated one. Just the `Update` entry goes, and it stays away until
        // the state is enabled again, because the model still counts as registered.
        const bool needsNoScene = model->RequiredScene() == Scene::None && _requiredScene == Scene::None;
        if (!needsNoScene && model->RequiredScene() != scene) {
            std::erase_if(_updateListeners, [&](const auto& entry) { return model == entry.model; });
        }
    }
}

void GameStateBase::EndModels()
{
    // Two passes: each model is disposed while the others are still undestroyed, then they are
    // destroyed newest first, as a later model may use an earlier one.
    for (const Ref<IModel>& model : _models) {
        Guarded([&] { model->Dispose(); });
    }
    for (const Ref<IModel>& model : _models | std::views::reverse) {
        ObjectOf(model.Get())->Destroy();
    }

    // The views of the scene that is being left still hold references to the models, so their memory outlasts it.
    std::ranges::move(std::exchange(_models, {}), std::back_inserter(_endedModels));
    // Tests the whole list, not only the models just moved: those left from an earlier disposal
    // need the subscription again.
    if (!_endedModels.empty()) {
        Get<ScenesModel>().SceneUnloaded.Subscribe(this, &GameStateBase::FreeEndedModels);
    }
}

void GameStateBase::FreeEndedModels()
{
    // One at a time from the back, because `clear` gives no promise about the order of
    // destruction.
    while (!_endedModels.empty()) {
        _endedModels.pop_back();
    }
}

template <class Listener>
void GameStateBase::CallEachFrame(std::vector<FrameListener<Listener>> listeners, void (Listener::*step)())
{
    // The list is a copy, since any listener may pause the game or switch the state.
    for (const auto& entry : listeners) {
        // Asked again for each entry, so a pause or a switch made by one listener already holds
        // for the next in the same frame.
        if (_isEnabled && entry.model->IsLoaded() && !(entry.isPausable && Game::IsPaused())) {
            Guarded([&] { (entry.listener->*step)(); });
        }
    }
}

template <class Listener, class... Arguments>
void GameStateBase::Notify(void (Listener::*handler)(Arguments...), Arguments... arguments)
{
    // Unlike the frame calls, this also reaches models while the game is paused. It walks a copy,
    // as a handler may change the list.
    for (IModel* model : std::vector(_registeredModels)) {
        if (auto* listener = dynamic_cast<Listener*>(model)) {
            Guarded([&] { (listener->*handler)(arguments...); });
        }
    }
}

}
