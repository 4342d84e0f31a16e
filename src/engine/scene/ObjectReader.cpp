/*
 * Builds a subtree of scene objects from JSON and then, in a second pass, binds the references
 * between them. Each object starts empty or as an instance of a template, and its properties,
 * components, overrides and children are applied in that order; nested children come back through
 * `ReadObject`. While a component's fields are read, `Refer` queues their references with
 * `_component` as the owner. `BindReferences` has to come last, because a reference may name an
 * object that is read after it.
 */
#include "engine/scene/ObjectReader.h"

#include "engine/scene/Template.h"

#include <cctype>

namespace Engine {

namespace {

// The case of the first letter alone tells a component from a property. The cast is needed because
// `isupper` is undefined for a negative `char`.
bool IsComponentKey(std::string_view key)
{
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// The component of exactly that type that has `ordinal - 1` others of it before it.
Component* FindComponent(const SceneObject& object, const std::type_info& type, int ordinal)
{
    for (const Ref<Component>& component : object.Components()) {
        // The count goes down only on a match of type, as `&&` stops before it otherwise. With
        // ordinal 2, the first match leaves 1 and the second reaches 0 and is returned.
        if (typeid(*component) == type && --ordinal == 0) {
            return component.Get();
        }
    }
    return nullptr;
}

}

SceneObject& ObjectReader::ReadObject(const Json& json, SceneObject& parent)
{
    if (!json.IsObject()) {
        Mismatch("an object", json);
    }
    SceneObject& object = CreateObject(json, parent);
    Apply(json, object);
    return object;
}

void ObjectReader::ReadObjects(const Json& list, SceneObject& parent)
{
    ReadList(
        list, *this, [](std::size_t) {}, [&](std::size_t, const Json& item) { ReadObject(item, parent); });
}

SceneObject& ObjectReader::CreateObject(const Json& json, SceneObject& parent)
{
    const Json* name = json.Find("template");
    // Without a template the object starts with an empty name, and `Apply` sets the one from the
    // content, if any.
    if (!name) {
        return SceneObject::Create({}, &parent);
    }
    const Step step(*this, "template");
    const auto original = ReadValue<Asset<Template>>(*name);
    if (!original) {
        Mismatch("the name of a template", *name);
    }
    return original->Instantiate(&parent);
}

// Components come before overrides, since they may add the children that those name (a model's bones); and overrides
// before the object's own children, which they are not meant to reach.
void ObjectReader::Apply(const Json& json, SceneObject& object)
{
    // The members are walked twice so that the name, transform and layer are in place before any
    // component is read, wherever the keys stand in the JSON.
    for (const auto& [key, value] : json.Members()) {
        if (!IsComponentKey(key)) {
            const Step step(*this, key);
            ApplyProperty(key, value, object);
        }
    }
    for (const auto& [key, value] : json.Members()) {
        if (IsComponentKey(key)) {
            const Step step(*this, key);
            ApplyComponent(key, value, object);
        }
    }
    if (const Json* overrides = json.Find("overrides")) {
        const Step step(*this, "overrides");
        ApplyOverrides(*overrides, object);
    }
    if (const Json* children = json.Find("children")) {
        const Step step(*this, "children");
        ReadObjects(*children, object);
    }
}

void ObjectReader::ApplyProperty(std::string_view key, const Json& value, SceneObject& object)
{
    if (key == "name") {
        object.SetName(ReadValue<std::string>(value));
    } else if (key == "position") {
        object.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadValue<Vec3>(value));
    } else if (key == "active") {
        object.SetActive(ReadValue<bool>(value));
    } else if (key == "layer") {
        // The three keys let through here are handled by `CreateObject` and `Apply`; any other key
        // is refused, so a misspelt property is reported instead of being ignored.
        object.SetLayer(ReadValue<Layer>(value));
    } else if (key != "template" && key != "overrides" && key != "children") {
        Fail("unknown field; expected name, template, position, rotation, scale, active, layer, overrides, children or "
             "a component's type");
    }
}

// "BoxCollider#2" is the object's second component of that type, and null removes a component that a template brought.
void ObjectReader::ApplyComponent(std::string_view key, const Json& value, SceneObject& object)
{
    const std::size_t mark = key.find('#');
    // In "BoxCollider#2" the mark is at 11, so the type is the first 11 characters and `atoi`
    // starts at 12 and gives 2. `atoi` reads up to a terminator, so `key` must view a whole string
    // and not a slice of one.
    const int ordinal = mark == key.npos ? 1 : std::atoi(key.data() + mark + 1);
    // The sample is never attached. It only supplies the exact type, by which both the existing
    // component and the factory are looked up.
    const Ref<Component> sample = Types::Create<Component>(key.substr(0, mark));
    if (!sample) {
        Fail("expected a component's type; none of this name is registered");
    }
    Component* existing = FindComponent(object, typeid(*sample), ordinal);
    if (value.IsNull()) {
        if (!existing) {
            Fail("there is no such component to remove");
        }
        existing->Destroy();
        return;
    }

    // Set before the fields are read, since `Refer` records it as the owner of each reference that
    // they hold.
    _component = existing ? existing : &object.AddComponent(Types::FactoryOf(typeid(*sample)));
    const Fields fields = Fields::Of(*_component);
    if (existing) {
        fields.Override(value, *this, "enabled");
    } else {
        fields.Read(value, *this, "enabled");
    }
    if (const Json* enabled = value.Find("enabled")) {
        _component->SetEnabled(ReadValue<bool>(*enabled));
    }
    // Runs after the fields and the switch are set, but references are still only queued here, so
    // `AfterRead` can't count on them.
    ReadAt(*this, [this] { _component->AfterRead(); });
}

void ObjectReader::ApplyOverrides(const Json& overrides, SceneObject& object)
{
    if (!overrides.IsObject()) {
        Mismatch("an object that maps the paths of children to their changes", overrides);
    }
    for (const auto& [path, changes] : overrides.Members()) {
        const Step step(*this, path);
        // The leading "./" uses up the first step of `Resolve`, the only one that goes on to
        // search below ancestors, so a name is looked for below this object alone. The check that
        // follows refuses paths such as "." and "..", which lead to the object itself or out of
        // it.
        SceneObject* target = object.Resolve("./" + path);
        if (!target || target == &object || !target->IsInside(object)) {
            Fail("there is no such child");
        }
        if (changes.IsNull()) {
            // `Apply` passes over a "template" key without a word, so it is refused here, where
            // the child already exists.
            target->Destroy();
        } else if (changes.IsObject() && !changes.Find("template")) {
            Apply(changes, *target);
        } else {
            Mismatch("changes other than \"template\", or null to remove the child", changes);
        }
    }
}

void ObjectReader::Refer(const std::string& path, const std::type_info& type, Binder bind)
{
    // The place is taken now, while the reader still stands at the reference, so that an error in
    // binding can name it later.
    _references.push_back({_component, path, Where(), &type, std::move(bind)});
}

void ObjectReader::BindReferences()
{
    // The queue is emptied before the walk. A reference whose component has gone since it was read
    // is skipped, as there is nothing left to bind.
    for (const Reference& reference : std::exchange(_references, {})) {
        if (reference.from) {
            Bind(reference);
        }
    }
}

void ObjectReader::Bind(const Reference& reference)
{
    SceneObject* target = reference.from->Host().Resolve(reference.path);
    if (!target) {
        throw ContentError(fmt::format("{}: there is no object \"{}\"", reference.place, reference.path));
    }
    // `bind` reports whether it took what it was offered. The object itself is offered first and
    // then its components in order, so the first that fits wins.
    const auto accepts = [&](const Ref<Component>& component) { return reference.bind(*component); };
    if (!reference.bind(*target) && std::ranges::none_of(target->Components(), accepts)) {
        throw ContentError(fmt::format("{}: {} has no {}", reference.place, target->Path(), TypeName(*reference.type)));
    }
}

}
