#pragma once

#include "bake/Job.h"
#include "bake/models/Mesh.h"

#include <map>

namespace Engine {
class Fields;
}

namespace Bake {

/// A line of a recipe, which knows where it was written.
struct Line {
    std::vector<std::string> words;
    std::string place;

    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void Mismatch(std::string_view expected, std::string_view found) const;
};

/// One line, or a group of parts.
struct Part {
    Line line;
    std::vector<Part> children;

    [[nodiscard]] bool IsGroup() const { return line.words.empty(); }
};

struct Recipe {
    /// Its path below the models folder: "kit/crate".
    std::string name;
    Part parts;
    std::map<std::string, Line> poses;
    std::map<std::string, std::vector<Line>> clips;

    void Describe(Engine::Fields& fields);

    [[nodiscard]] bool IsOnlyAPart() const;
    /// Its lines outside any group that start with this word.
    [[nodiscard]] std::vector<const Line*> Statements(std::string_view keyword) const;
};

using Palette = std::map<std::string, vec3, std::less<>>;

/// All recipes, and the palette that they paint from.
class RecipeBook {
public:
    explicit RecipeBook(const Path& contentFolder);

    [[nodiscard]] const std::map<std::string, Recipe>& Recipes() const { return _recipes; }
    [[nodiscard]] const Palette& Colors() const { return _palette; }
    /// Looks beside `user` first, and then from the top of the models folder.
    [[nodiscard]] const Recipe* Find(const std::string& name, const Recipe& user) const;
    /// Adds the recipe's text, that of all that it may use, and the colours that they name.
    void AddSources(const Recipe& recipe, Fingerprint& fingerprint) const;

private:
    struct Sources {
        std::string digest;
        std::vector<const Recipe*> mentioned;
    };

    void ReadRecipes(const Path& contentFolder, const Path& file);
    [[nodiscard]] Sources SourcesOf(const Recipe& recipe) const;

    Palette _palette;
    std::map<std::string, Recipe> _recipes;
    std::map<const Recipe*, Sources> _sources;
};

/// The pieces of a text between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

}
