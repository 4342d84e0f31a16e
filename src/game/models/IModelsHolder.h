#pragma once

#include "framework/IProgressProvider.h"
#include "game/models/IModel.h"

namespace Dustreach {

/// Where models are found by type: a game state, which falls back on the persistent models, or the holder of those.
class IModelsHolder {
public:
    virtual ~IModelsHolder() = default;

    /// The holder's own models, in the order of their creation.
    [[nodiscard]] const std::vector<Ref<IModel>>& Models() const { return _models; }

    /// The model that is a `T`, by its own class, a base or an interface; null when there is none.
    template <class T>
    [[nodiscard]] T* Find() const
    {
        T* model = GetBaseModel<T>();
        return model || !Fallback() ? model : Fallback()->GetBaseModel<T>();
    }

    /// Like `Find`, but throws a message that names the type.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        T* model = Find<T>();
        if (!model) {
            throw std::logic_error(
                fmt::format("PersistentModelsHolder.GetModel() error: model {} not found", TypeName<T>()));
        }
        return *model;
    }

    template <class T>
    [[nodiscard]] bool HasModel() const
    {
        return Find<T>() != nullptr;
    }

    /// Like `Find`, but among the holder's own models only.
    template <class T>
    [[nodiscard]] T* GetBaseModel() const
    {
        for (const Ref<IModel>& model : _models) {
            if (T* found = dynamic_cast<T*>(model.Get())) {
                return found;
            }
        }
        return nullptr;
    }

protected:
    [[nodiscard]] virtual const IModelsHolder* Fallback() const { return nullptr; }

    std::vector<Ref<IModel>> _models;
};

/// The models that live for the whole run. Its progress is the share of them that has been created.
class IPersistentModelsHolder : public IModelsHolder, public IProgressProvider {
public:
    /// Raised once for each model, in the order of their creation.
    Event<IModel&> ModelLoaded;

    [[nodiscard]] virtual bool IsLoaded() const = 0;
    /// Has every model read its saved data again.
    virtual void ReloadModelsData() = 0;
};

}
