/*
 * Builds a prototype object under a root of its own, from a content file or from text, and makes
 * copies by cloning it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ObjectReader.h"

namespace Engine {

std::shared_ptr<Template> Template::Load(const std::string& name)
{
    return std::make_shared<Template>(name, Content::ReadJson(name + ".json"));
}

Asset<Template> Template::Parse(std::string_view json)
{
    std::string error;
    const std::optional<Json> parsed = Json::Parse(json, &error);
    if (!parsed) {
        throw ContentError(error);
    }
    return Asset<Template>(std::make_shared<Template>("text", *parsed));
}

Template::Template(const std::string& name, const Json& json)
    : _root(SceneObject::MakeRoot(name))
{
    ObjectReader reader(name + ".json");
    SceneObject& prototype = reader.ReadObject(json, *_root);
    if (!json.Find("name")) {
        // "templates/props/barrel" gives "barrel". Without a slash, rfind returns npos, which
        // wraps to 0 when 1 is added, so the whole name is kept.
        prototype.SetName(name.substr(name.rfind('/') + 1));
    }
    reader.BindReferences();
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const
{
    return Prototype().Clone(parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}
