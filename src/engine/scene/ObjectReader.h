#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds scene objects from one content file, below a parent that is not active yet. docs/content.md has the format.
class ObjectReader final : public Reader {
public:
    using Reader::Reader;

    SceneObject& ReadObject(const Json& json, SceneObject& parent);
    void ReadObjects(const Json& list, SceneObject& parent);
    /// Call when everything that a reference may name has been read.
    void BindReferences();

    void Refer(const std::string& path, const std::type_info& type, Binder bind) override;

private:
    struct Reference {
        Handle<Component> from;
        std::string path;
        std::string place;
        const std::type_info* type;
        Binder bind;
    };

    SceneObject& CreateObject(const Json& json, SceneObject& parent);
    void Apply(const Json& json, SceneObject& object);
    void ApplyProperty(std::string_view key, const Json& value, SceneObject& object);
    void ApplyComponent(std::string_view key, const Json& value, SceneObject& object);
    void ApplyOverrides(const Json& overrides, SceneObject& object);
    static void Bind(const Reference& reference);

    template <class T>
    T ReadValue(const Json& json)
    {
        T value{};
        Codec<T>::Read(value, json, *this);
        return value;
    }

    std::vector<Reference> _references;
    Component* _component = nullptr;
};

}
