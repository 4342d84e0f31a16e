#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An object written in a content file, of which scenes and code make copies. It is used as an `Asset<Template>`, named
/// by the file's path without ".json": "templates/props/barrel".
class Template {
public:
    [[nodiscard]] static std::shared_ptr<Template> Load(const std::string& name);
    /// From text that is not a content file, for tests and tools.
    [[nodiscard]] static Asset<Template> Parse(std::string_view json);

    Template(const std::string& name, const Json& json);

    /// The original, which is never active: look at it, but don't change it.
    [[nodiscard]] const SceneObject& Prototype() const { return _root->Child(0); }

    /// With no parent the copy goes to the top of the active scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return Prototype().Clone(parent); }
    /// At a world pose, which the copy has before its components are created.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// The copy's `T` component.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const
    {
        return Instantiate(parent).Get<T>();
    }

private:
    Ref<SceneObject> _root;
};

}
