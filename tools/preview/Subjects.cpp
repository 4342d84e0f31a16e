/*
 * Turns what the user typed into subjects: the name is cut down to a content name, its first
 * folder decides the kind, and the content is searched for it. An exact match wins over names that
 * merely begin alike.
 */
#include "preview/Subjects.h"

using namespace Engine;

namespace Preview {

namespace {

/// Lets a file's path, as the shell completes it, stand for its content name.
std::string ContentName(std::string name)
{
    // The order follows the path, so that build/baked/models/fox.glb loses one folder after
    // another and ends as models/fox.
    for (const std::string_view folder : {"build/", "baked/", "content/"}) {
        if (name.starts_with(folder)) {
            name.erase(0, folder.size());
        }
    }
    return std::filesystem::path(name).replace_extension().string();
}

SubjectKind KindOf(std::string_view name)
{
    if (name.starts_with("models")) {
        return SubjectKind::Model;
    }
    if (name.starts_with("scenes/")) {
        return SubjectKind::Scene;
    }
    return name.starts_with("ui/") ? SubjectKind::Window : SubjectKind::Template;
}

}

std::vector<Subject> FindSubjects(std::string name)
{
    name = ContentName(std::move(name));
    const SubjectKind kind = KindOf(name);
    const std::string extension = kind == SubjectKind::Model ? ".glb" : ".json";
    // Scene names are taken as given, without a search.
    if (kind == SubjectKind::Scene || Content::Find(name + extension)) {
        return {{kind, name}};
    }
    std::vector<Subject> subjects;
    // Only the first folder is listed: models/fo looks through models and keeps the files that
    // begin with models/fo.
    for (const std::string& file : Content::List(name.substr(0, name.find('/')), extension)) {
        if (file.starts_with(name)) {
            subjects.push_back({kind, file.substr(0, file.size() - extension.size())});
        }
    }
    if (subjects.empty()) {
        throw ContentError(fmt::format("{}: no model, template or window has a name that begins like this", name));
    }
    return subjects;
}

}
