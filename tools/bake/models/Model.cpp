/*
 * Works a recipe out into a finished model. Builder walks the tree of parts and returns a mesh
 * from each level, while a scope with the variables and colour swaps is copied on the way down.
 * Within a line the last step is the outermost: it decides whether, how often and in which scope
 * the words before it are built. BuildModel then insists on a colour for all faces, removes hidden
 * ones, darkens what is near the ground and samples the clips. The open recipes, the clips met so
 * far and the first uncoloured line are state that the whole build shares.
 */
#include "bake/models/Model.h"

#include "bake/models/HiddenFaces.h"
#include "bake/models/Vocabulary.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace Bake {

namespace {

using Words = std::span<const std::string>;

constexpr float GroundShadeHeight = 0.55f;
constexpr vec3 GroundShade(0.74f, 0.70f, 0.74f);

bool IsShapeWord(const std::string& word)
{
    return word == "use" || ShapeWords().contains(word);
}

bool IsStepWord(const std::string& word)
{
    // The words of StepWords change a mesh that is already built. The others decide how what
    // stands before them is built, so ApplyStep handles them before it builds anything.
    return word == "if" || word == "seed" || StepWords().contains(word) || RepeatWords().contains(word);
}

bool IsStatementWord(const std::string& word)
{
    return word == "let" || word == "icon" || word == "ground";
}

/// Whether this is a group's first line and holds the steps for the whole group.
bool IsHeading(const Part& part)
{
    // Decided by exclusion, so a line that starts with a colour, or with a word nobody knows, is a
    // heading too.
    return !part.IsGroup() && !IsShapeWord(part.line.words[0]) && !IsStatementWord(part.line.words[0]);
}

bool Declares(const Recipe& recipe, std::string_view variable)
{
    // The equals sign belongs to the match: "size" is not declared by "sizes=2".
    const auto declares = [&](const std::string& word) { return word.starts_with(fmt::format("{}=", variable)); };
    return std::ranges::any_of(
        recipe.Statements("let"), [&](const Line* line) { return std::ranges::any_of(line->words, declares); });
}

class Builder {
public:
    explicit Builder(const RecipeBook& book)
        : _book(book)
    {
    }

    [[nodiscard]] const ClipSources& Clips() const { return _clips; }

    Mesh Build(const Recipe& recipe, Scope scope)
    {
        // Inserting leaves values that are already there alone.
        scope.variables.insert({{"i", 0.0f}, {"j", 0.0f}});
        _open.push_back(&recipe);
        Mesh mesh = Build(recipe.parts, scope);
        _open.pop_back();
        // Recipes used inside have added their clips by now, so theirs come before those of the
        // recipe that uses them.
        _clips.Add(recipe);
        return mesh;
    }

    /// The first line that left faces without a colour, if they still have none.
    [[nodiscard]] const Line* BareLine() const { return _bareLine; }

private:
    /// Makes what the steps of a line start from, out of the words before the first step.
    using Start = std::function<Mesh(Words, const Scope&)>;

    Mesh Build(const Part& part, const Scope& scope)
    {
        if (!part.IsGroup()) {
            const Start shape = [&](Words words, const Scope& inner) { return MakeShape(words, inner, part.line); };
            return BuildLine(part.line, shape, scope);
        }
        if (part.children.empty() || !IsHeading(part.children[0])) {
            return BuildAll(part.children, scope);
        }
        const Line& heading = part.children[0].line;
        // The words before the heading's first step paint what the children left bare. The
        // heading's steps then act on the group as one mesh.
        const Start group = [&](Words colors, const Scope& inner) {
            Mesh mesh = BuildAll(std::span(part.children).subspan(1), inner);
            Arguments arguments(colors, inner, heading);
            Finish(mesh, arguments);
            return mesh;
        };
        return BuildLine(heading, group, scope);
    }

    // The scope is a copy, so a variable from a "let" holds for the later parts of this group and
    // the groups within, and ends with it. Lines with "icon" and "ground" make no mesh and are
    // passed over.
    Mesh BuildAll(std::span<const Part> parts, Scope scope)
    {
        Mesh mesh;
        for (const Part& part : parts) {
            if (part.IsGroup() || !IsStatementWord(part.line.words[0])) {
                mesh.Append(Build(part, scope));
            } else if (part.line.words[0] == "let") {
                Declare(part.line, scope);
            }
        }
        return mesh;
    }

    Mesh BuildLine(const Line& line, const Start& start, const Scope& scope)
    {
        const Line* bareBefore = _bareLine;
        Mesh mesh = BuildSteps(line.words, start, scope, line);
        const bool isPainted = std::ranges::all_of(mesh.faces, &Face::isPainted);
        // If this line or group ends up painted, complaints from within it are dropped and an
        // earlier one comes back. Otherwise the first line to complain stays, which is the
        // innermost, since it finishes before its heading.
        _bareLine = isPainted ? bareBefore : _bareLine ? _bareLine : &line;
        return mesh;
    }

    /// Works from the last step inward, so that a repeat can build everything before it afresh for each copy.
    Mesh BuildSteps(Words words, const Start& start, const Scope& scope, const Line& line)
    {
        // For "use crate seed 3 if big", the last step is "if" with the argument "big", and "use
        // crate seed 3" is left for the next round. The base of the reverse iterator lies just
        // past the step word, hence the step back by one.
        const auto last = std::find_if(words.rbegin(), words.rend(), IsStepWord);
        if (last == words.rend()) {
            return start(words, scope);
        }
        const Words before(words.begin(), last.base() - 1);
        const auto buildBefore = [&](const Scope& inner) { return BuildSteps(before, start, inner, line); };
        Arguments arguments(Words(last.base(), words.end()), scope, line);
        Mesh mesh = ApplyStep(*last, arguments, buildBefore);
        Finish(mesh, arguments);
        return mesh;
    }

    static Mesh ApplyStep(const std::string& step, Arguments& arguments, const std::function<Mesh(const Scope&)>& build)
    {
        const Scope& scope = arguments.GetScope();
        if (step == "if") {
            // At zero nothing before the step is built at all, so it draws no dice either.
            return arguments.Number() != 0.0f ? build(scope) : Mesh();
        }
        if (step == "seed") {
            // These dice live on the stack, which is enough because the scope that points to them
            // is done with when build returns. The outer dice do not move meanwhile.
            Dice dice(static_cast<std::uint64_t>(arguments.Count()));
            Scope seeded = scope;
            seeded.dice = &dice;
            return build(seeded);
        }
        if (const auto repeat = RepeatWords().find(step); repeat != RepeatWords().end()) {
            return Repeat(repeat->second(arguments), scope, build);
        }
        Mesh mesh = build(scope);
        StepWords().at(step)(mesh, arguments);
        return mesh;
    }

    static Mesh Repeat(const std::vector<mat4>& places, Scope scope, const std::function<Mesh(const Scope&)>& build)
    {
        // In a repeat within a repeat, i counts the inner copies and j the outer ones. With 2
        // outer and 3 inner copies, i runs from 0 to 2 twice, first with j at 0 and then at 1.
        scope.variables["j"] = scope.variables["i"];
        Mesh mesh;
        for (std::size_t i = 0; i < places.size(); ++i) {
            scope.variables["i"] = static_cast<float>(i);
            Mesh copy = build(scope);
            copy.Transform(places[i]);
            mesh.Append(std::move(copy));
        }
        return mesh;
    }

    Mesh MakeShape(Words words, const Scope& scope, const Line& line)
    {
        // Looks at the whole line because words is empty when the line starts with a step. It must
        // come before subspan and words[0], which need a first word.
        if (!IsShapeWord(line.words[0])) {
            line.Mismatch("a shape", line.words[0]);
        }
        Arguments arguments(words.subspan(1), scope, line);
        Mesh mesh;
        if (words[0] == "use") {
            mesh = Use(arguments);
        } else {
            mesh = ShapeWords().at(words[0])(arguments);
            // Not done for "use", whose shapes got their numbers when they were made.
            MarkSolid(mesh);
        }
        Finish(mesh, arguments);
        return mesh;
    }

    Mesh Use(Arguments& arguments)
    {
        const Scope& outer = arguments.GetScope();
        const Line& line = arguments.GetLine();
        const Recipe& recipe = FindRecipe(arguments);
        // The used recipe sees none of the caller's variables, just those handed over below.
        // Palette, dice and swaps do pass through.
        Scope scope{outer.palette, outer.dice, {}, {}, outer.swaps, outer.isSeenUpClose};
        for (const auto& [name, text] : arguments.TakeOptions()) {
            // Evaluated in the caller's scope, so "size=size" hands on the caller's own size.
            const Scope::Value value = outer.Evaluate(text, line);
            if (outer.palette->contains(name)) {
                scope.swaps[std::string(name)] = outer.Color(text, line);
            } else if (Declares(recipe, name)) {
                scope.variables[scope.given.emplace_back(name)] = value;
            } else {
                line.Mismatch(fmt::format("a palette colour or a variable of {}", recipe.name), name);
            }
        }
        return Build(recipe, scope);
    }

    const Recipe& FindRecipe(Arguments& arguments) const
    {
        std::string name = arguments.Word("a recipe");
        if (const auto* variable = arguments.GetScope().Find<std::string>(name)) {
            name = *variable;
        }
        // The innermost open recipe is the one that holds this line, so the search starts in its
        // folder.
        const Recipe* recipe = _book.Find(name, *_open.back());
        if (!recipe) {
            arguments.GetLine().Mismatch("the name of a recipe", name);
        }
        // Without this check, a recipe that reaches itself through others would recurse without
        // end.
        if (std::ranges::find(_open, recipe) != _open.end()) {
            arguments.GetLine().Fail(fmt::format("{} uses itself", name));
        }
        return *recipe;
    }

    static void Declare(const Line& line, Scope& scope)
    {
        Arguments arguments(Words(line.words).subspan(1), scope, line);
        for (const auto& [view, text] : arguments.TakeOptions()) {
            const std::string name(view);
            // BuildSteps would take a variable named like a step for that step and cut the line
            // there.
            if (IsStepWord(name) || scope.palette->contains(name)) {
                line.Mismatch("a name that no step or colour has", name);
            }
            // A value from the caller wins, which makes "let" a default.
            if (std::ranges::find(scope.given, name) == scope.given.end()) {
                scope.variables[name] = scope.Evaluate(text, line);
            }
        }
        arguments.Finish();
    }

    static void Finish(Mesh& mesh, Arguments& arguments)
    {
        PaintBareFaces(mesh, arguments);
        arguments.Finish();
    }

    const RecipeBook& _book;
    /// The recipes being built, outermost first.
    std::vector<const Recipe*> _open;
    ClipSources _clips;
    const Line* _bareLine = nullptr;
};

float GroundShadeStrength(const Recipe& recipe, const Scope& scope)
{
    // The first "ground" line decides, even for something carried.
    for (const Line* line : recipe.Statements("ground")) {
        return Arguments(Words(line->words).subspan(1), scope, *line).Number();
    }
    return IsCarried(recipe.name) ? 0.0f : 1.0f;
}

/// Stands in for the light that the ground keeps from whatever is close to it.
void ShadeNearGround(Mesh& mesh, float strength)
{
    // Something low, like a pebble, would be dark all over.
    const float height = std::clamp(mesh.GetBounds().max.y * 0.6f, 0.01f, GroundShadeHeight);
    for (Face& face : mesh.faces) {
        if (face.surface == Surface::Lit || face.surface == Surface::Foliage) {
            // Faces that look straight up take 0.3 of the shade, walls and undersides all of it.
            // At height 0 and strength 1, a wall's red is multiplied by 0.74, a floor's by about
            // 0.92.
            const float exposure = 1.0f - std::max(face.Normal().y, 0.0f) * 0.7f;
            for (Corner& corner : face.corners) {
                const float nearness = 1.0f - glm::smoothstep(0.0f, height, corner.position.y);
                corner.color *= mix(vec3(1.0f), GroundShade, nearness * exposure * strength);
            }
        }
    }
}

}

Model BuildModel(const RecipeBook& book, const Recipe& recipe)
{
    // All scopes of this build point to these dice, so they have to outlive the builder and the
    // sampling of the clips.
    Dice dice;
    const bool isSeenUpClose = IsCarried(recipe.name) || !recipe.Statements("icon").empty();
    const Scope scope{&book.Colors(), &dice, {}, {}, {}, isSeenUpClose};
    Builder builder(book);
    Mesh mesh = builder.Build(recipe, scope);
    if (const Line* line = builder.BareLine()) {
        line->Mismatch("a colour", "");
    }
    if (mesh.faces.empty()) {
        throw std::runtime_error("expected at least one shape");
    }
    RemoveHiddenFaces(mesh);
    ShadeNearGround(mesh, GroundShadeStrength(recipe, scope));

    Skeleton skeleton(mesh.nodes, !builder.Clips().clips.empty());
    auto clips = SampleClips(builder.Clips(), skeleton, scope);
    return {std::move(mesh.faces), std::move(skeleton), std::move(clips)};
}

bool IsCarried(std::string_view modelName)
{
    // Matches the start of the name alone: "items/axe" is carried, "kit/items/axe" is not.
    return modelName.starts_with("items/") || modelName.starts_with("outfits/");
}

}
