#pragma once

#include "bake/models/Arguments.h"

namespace Bake {

/// The words of the recipe language, by what they do; docs/models.md explains each.
template <class Function>
using Vocabulary = std::map<std::string_view, Function*>;

/// Each makes a mesh.
const Vocabulary<Mesh(Arguments&)>& ShapeWords();
/// Each changes a mesh.
const Vocabulary<void(Mesh&, Arguments&)>& StepWords();
/// Each gives the places of copies.
const Vocabulary<std::vector<mat4>(Arguments&)>& RepeatWords();

/// Paints the faces that have no colour yet with each colour or gradient that comes next.
void PaintBareFaces(Mesh& mesh, Arguments& arguments);

}
