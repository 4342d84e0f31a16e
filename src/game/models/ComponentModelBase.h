/*
 * Lets a scene component act as a model by forwarding the loading calls and state to a private
 * ModelBase. That inner model's events are raised again with the component as their argument, so
 * listeners get the component and not the inner model.
 */
#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

/// A scene component that is also a model. It saves nothing.
class ComponentModelBase : public Component, public IModel {
public:
    [[nodiscard]] Scene RequiredScene() const final { return _model.RequiredScene(); }
    [[nodiscard]] ModelDataBase& SaveableData() final { return _model.SaveableData(); }
    [[nodiscard]] bool IsLoaded() const final { return _model.IsLoaded(); }

    Routine Load() final { return _model.Load(); }
    void LoadSync() final { _model.LoadSync(); }
    void ReloadData() final {}

protected:
    ComponentModelBase()
    {
        _model.DataLoaded.Subscribe(this, [this](IModel&, ModelDataBase& data) { DataLoaded.Raise(*this, data); });
        _model.Loaded.Subscribe(this, [this] { Loaded.Raise(*this); });
    }

private:
    ModelBase _model;
};

}
