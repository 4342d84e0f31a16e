#pragma once

#include "game/models/IModel.h"
#include "game/models/ModelDataBase.h"
#include "game/models/ModelListeners.h"

namespace Dustreach {

/// The base of models. One takes the models that it needs as references in its constructor, and loads in this order:
///
///     PrepareModelAsync, the saved data, its migration, OnDataLoaded, LoadAssets, OnEverythingLoaded, Loaded
class ModelBase : public Object, public IModel {
public:
    explicit ModelBase(Scene requiredScene = Scene::None)
        : _requiredScene(requiredScene)
    {
    }

    [[nodiscard]] Scene RequiredScene() const final { return _requiredScene; }
    [[nodiscard]] bool IsLoaded() const final { return _isLoaded; }
    /// A model that saves returns its own data.
    [[nodiscard]] ModelDataBase& SaveableData() override { return ModelDataBase::Empty(); }

    Routine Load() final;
    void LoadSync() final;
    /// Disposes a model that saves, and loads it again in place.
    void ReloadData() override;

protected:
    /// Whatever takes frames before the data can be read.
    virtual Routine PrepareModelAsync() { return {}; }
    virtual void OnDataLoaded() {}
    virtual void LoadAssets() {}
    /// Loading waits for this.
    [[nodiscard]] virtual bool AreAssetsLoaded() const { return true; }
    virtual void OnEverythingLoaded() {}

private:
    void UseLoadedData();
    void FinishLoading();

    Scene _requiredScene;
    bool _isLoaded = false;
};

}
