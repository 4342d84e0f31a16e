#pragma once

#include "bake/models/Clip.h"

namespace Bake {

/// A recipe, worked out.
struct Model {
    std::vector<Face> faces;
    Skeleton skeleton;
    std::vector<Clip> clips;
};

/// Throws a `ContentError` for a mistake in the recipe, or in one that it uses.
Model BuildModel(const RecipeBook& book, const Recipe& recipe);

/// Items and outfits have icons without asking, and do not stand on the ground.
bool IsCarried(std::string_view modelName);

/// What is carried or has an icon is seen large, and keeps the finish that only shows up close.
bool IsSeenUpClose(const Recipe& recipe);

}
