/*
 * Reads the palette and all recipes from the content folder, and works out what each recipe
 * depends on. The codecs turn JSON into a tree of parts, in which a string is a line and an array
 * is a group. RecipeBook loads everything first and then digests each recipe, since looking for
 * mentioned recipes and colours needs the full set. AddSources later follows those mentions from
 * recipe to recipe to make a fingerprint.
 */
#include "bake/models/Recipe.h"

#include "bake/Files.h"
#include "engine/core/Codecs.h"

#include <algorithm>
#include <fmt/format.h>

template <>
struct Engine::Codec<Bake::Line> {
    static void Read(Bake::Line& line, const Json& json, Reader& reader)
    {
        line = {Bake::Split(json.AsString(), " "), reader.Where()};
        // A part without words counts as a group, so an empty line must not get through.
        if (line.words.empty()) {
            reader.Mismatch("a line of words", json);
        }
    }
};

template <>
struct Engine::Codec<Bake::Part> {
    static void Read(Bake::Part& part, const Json& json, Reader& reader)
    {
        if (json.IsArray()) {
            Codec<std::vector<Bake::Part>>::Read(part.children, json, reader);
        } else {
            Codec<Bake::Line>::Read(part.line, json, reader);
        }
    }
};

namespace Bake {

namespace {

template <class T>
T ReadContent(const Path& contentFolder, const Path& file)
{
    const std::string name = file.lexically_relative(contentFolder).generic_string();
    std::string error;
    const auto json = Engine::Json::Parse(ReadFile(file), &error);
    if (!json) {
        throw Engine::ContentError(fmt::format("{}: {}", name, error));
    }
    T value;
    Engine::Reader reader(name);
    Engine::Codec<T>::Read(value, *json, reader);
    return value;
}

void AppendText(const Line& line, std::string& text)
{
    text += fmt::format("{}\n", fmt::join(line.words, " "));
}

void AppendText(const Part& part, std::string& text)
{
    AppendText(part.line, text);
    for (const Part& child : part.children) {
        AppendText(child, text);
    }
    // Marks where a part ends, so that the same lines grouped otherwise give another text. The
    // next part follows it directly, which is why SourcesOf splits at this sign too.
    text += ']';
}

std::string ClipsText(const Recipe& recipe)
{
    std::string text;
    for (const auto& [name, line] : recipe.poses) {
        // The name is appended before the call, so it stands in front of its line.
        AppendText(line, text += name + ':');
    }
    for (const auto& [name, lines] : recipe.clips) {
        text += name + ':';
        std::ranges::for_each(lines, [&](const Line& line) { AppendText(line, text); });
    }
    return text;
}

}

void Line::Fail(std::string_view message) const
{
    throw Engine::ContentError(fmt::format("{}: {}, in \"{}\"", place, message, fmt::join(words, " ")));
}

void Line::Mismatch(std::string_view expected, std::string_view found) const
{
    Fail(found.empty() ? fmt::format("expected {}", expected)
                       : fmt::format("expected {}, found \"{}\"", expected, found));
}

void Recipe::Describe(Engine::Fields& fields)
{
    // The name is no field of the JSON object; ReadRecipes sets it from the folder and the key.
    fields.Add("parts", parts);
    fields.Optional("poses", poses);
    fields.Optional("clips", clips);
}

bool Recipe::IsOnlyAPart() const
{
    // Just the last piece of the path counts: "kit/_leg" is a part, "_kit/leg" is not.
    return Path(name).filename().string().starts_with('_');
}

std::vector<const Line*> Recipe::Statements(std::string_view keyword) const
{
    std::vector<const Line*> lines;
    // Parts given as a single line instead of a list have no children, and so no statements. The
    // pointers hold as long as the recipe stays in place.
    for (const Part& part : parts.children) {
        if (!part.IsGroup() && part.line.words.front() == keyword) {
            lines.push_back(&part.line);
        }
    }
    return lines;
}

RecipeBook::RecipeBook(const Path& contentFolder)
{
    using Colors = std::map<std::string, Engine::Color>;
    for (const auto& [name, color] : ReadContent<Colors>(contentFolder, contentFolder / "palette.json")) {
        _palette[name] = color.Rgb();
    }
    for (const Path& file : ListFiles(contentFolder / "models", ".json")) {
        ReadRecipes(contentFolder, file);
    }
    // Recipes may mention others from files read later, so this waits for all of them. Their
    // addresses can serve as keys because a map does not move its entries.
    for (const auto& [name, recipe] : _recipes) {
        _sources[&recipe] = SourcesOf(recipe);
    }
}

const Recipe* RecipeBook::Find(const std::string& name, const Recipe& user) const
{
    // From "kit/crate", the name "leg" is tried as "kit/leg" and then as "leg". Without a slash,
    // rfind gives npos, which wraps to 0 when 1 is added and leaves the folder empty.
    const std::string folder = user.name.substr(0, user.name.rfind('/') + 1);
    auto found = _recipes.find(folder + name);
    if (found == _recipes.end()) {
        found = _recipes.find(name);
    }
    return found == _recipes.end() ? nullptr : &found->second;
}

void RecipeBook::AddSources(const Recipe& recipe, Fingerprint& fingerprint) const
{
    std::vector<const Recipe*> reached = {&recipe};
    // The list grows while it is walked, hence the index: an iterator would not survive push_back.
    // Recipes already reached are not added again, which also ends the walk when two mention each
    // other. The recipe has to come from this book, or at() throws.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Sources& sources = _sources.at(reached[next]);
        fingerprint.Add(reached[next]->name).Add(sources.digest);
        for (const Recipe* mentioned : sources.mentioned) {
            if (std::ranges::find(reached, mentioned) == reached.end()) {
                reached.push_back(mentioned);
            }
        }
    }
}

void RecipeBook::ReadRecipes(const Path& contentFolder, const Path& file)
{
    using Recipes = std::vector<std::pair<std::string, Recipe>>;
    for (auto& [name, recipe] : ReadContent<Recipes>(contentFolder, file)) {
        // The file's own name plays no part: "crate" in models/kit/wood.json becomes "kit/crate",
        // so two files in one folder cannot both have it.
        recipe.name = (file.parent_path() / name).lexically_relative(contentFolder / "models").generic_string();
        if (!_recipes.emplace(recipe.name, recipe).second) {
            throw Engine::ContentError(fmt::format("{}: {}: another recipe in this folder has that name",
                file.lexically_relative(contentFolder).generic_string(), name));
        }
    }
}

RecipeBook::Sources RecipeBook::SourcesOf(const Recipe& recipe) const
{
    // Any word that could name a recipe or a colour counts as one: at worst a model is baked once too often.
    std::string parts;
    AppendText(recipe.parts, parts);
    Sources sources;
    for (const auto& word : Split(parts, " \n]='")) {
        if (const Recipe* mentioned = std::isdigit(word[0]) ? nullptr : Find(word, recipe)) {
            sources.mentioned.push_back(mentioned);
        }
    }
    Fingerprint fingerprint;
    // Splits more finely than above: "red|blue" names two colours, while a recipe called
    // "oak-door" has to stay whole.
    for (const auto& word : Split(parts, " \n]=|>+-~")) {
        if (const auto color = _palette.find(word); color != _palette.end()) {
            // The value goes in, not just the name, so a changed palette entry affects the recipes
            // that mention it and leaves the others as they were.
            fingerprint.Add({reinterpret_cast<const char*>(&color->second), sizeof(vec3)});
        }
    }
    sources.digest = std::to_string(fingerprint.Add(parts).Add(ClipsText(recipe)).Value());
    return sources;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece this is npos, from which the next search finds nothing, and the
        // loop ends.
        start = end;
    }
    return pieces;
}

}
