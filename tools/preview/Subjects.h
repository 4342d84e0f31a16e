#pragma once

#include "engine/Engine.h"

namespace Preview {

enum class SubjectKind { Model, Template, Window, Scene };

/// One thing to take pictures of, by its content name.
struct Subject {
    SubjectKind kind;
    std::string name;
};

/// What a name stands for: one model, template, window or scene, or else everything whose name begins with it.
/// Throws when that is nothing.
[[nodiscard]] std::vector<Subject> FindSubjects(std::string name);

}
