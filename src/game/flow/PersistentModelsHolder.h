#pragma once

#include "game/flow/ModelList.h"
#include "game/models/settings/ScriptableSettingsCollection.h"

namespace Orvo {
class SimplePool;
}

namespace Dustreach {

/// Creates the models that live for the whole run, and holds what they need from the persistent scene.
class PersistentModelsHolder final : public Component, public IPersistentModelsHolder {
public:
    void Describe(Fields& fields) override;
    /// Starts making the models, over the next frames.
    void CreateModels(ModelList recipes, IGameStatesController& gameStatesController);

    [[nodiscard]] int GetTotalModelsCount() const { return static_cast<int>(_recipes.size()); }
    /// A model counts from when it is made, so this is 1 while the last one is still loading.
    [[nodiscard]] float GetProgress() const override;
    [[nodiscard]] bool IsLoaded() const override { return _isLoaded; }
    void ReloadModelsData() override;

    [[nodiscard]] IModel& UIFacade() const { return *_uiFacade; }
    [[nodiscard]] const ScriptableSettingsCollection& SettingsCollection() const { return _settingsCollection.value(); }
    [[nodiscard]] SimplePool& FlyingResourceViewsPool() const { return *_flyingResourceViewsPool; }

private:
    Routine CreateModelsAsync(IGameStatesController* gameStatesController);
    Routine LoadModel(Ref<IModel> model, bool isSync);
    void OnDestroy() override;

    Handle<IModel> _uiFacade;
    Handle<SimplePool> _flyingResourceViewsPool;
    std::optional<ScriptableSettingsCollection> _settingsCollection;
    ModelList _recipes;
    bool _isLoaded = false;
};

}
