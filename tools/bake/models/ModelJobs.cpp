/*
 * Plans the jobs that bake models and icons, without baking anything yet. Each recipe that is not
 * just a part gets a model job, and the ones with an icon also get an icon job, which feeds the
 * atlas as an input. Finished .glb and .png files in the models folder become copy jobs and
 * replace a recipe's job of the same name. Fingerprints are taken while planning, from all the
 * sources that a recipe can reach.
 */
#include "bake/models/ModelJobs.h"

#include "bake/Atlas.h"
#include "bake/Files.h"
#include "bake/models/Arguments.h"
#include "bake/models/GltfWriter.h"
#include "bake/models/Icon.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace Bake {

namespace {

// Raise these whenever the code gives other bytes for the same recipe.
constexpr std::string_view ModelVersion = "model 3";
// Goes into the fingerprints of the icon jobs and of the atlas.
constexpr std::string_view IconVersion = "icon 2";

constexpr std::string_view IconFile = "icon.png";
constexpr int SmallestIcon = 16;

using Book = std::shared_ptr<const RecipeBook>;
/// By name; a later job takes the place of an earlier one.
using Jobs = std::map<std::string, Job>;

Fingerprint FingerprintOf(const RecipeBook& book, const Recipe& recipe)
{
    Fingerprint fingerprint;
    book.AddSources(recipe, fingerprint.Add(ModelVersion));
    return fingerprint;
}

IconView IconViewOf(const RecipeBook& book, const Recipe& recipe)
{
    Dice dice;
    const Scope scope{&book.Colors(), &dice};
    IconView view;
    for (const Line* line : recipe.Statements("icon")) {
        Arguments arguments(std::span(line->words).subspan(1), scope, *line);
        // A line without angles keeps those that the view has by default, as does a carried model
        // without an "icon" line.
        if (arguments.HasValue()) {
            std::ranges::copy(arguments.Numbers(2, 3, "yaw,pitch[,roll]"), &view.angles[0]);
        }
        view.pixels = arguments.CountOr("px", view.pixels, SmallestIcon);
        std::ranges::copy(arguments.OptionNumbers("focus", {0, 0, 0, 0}), &view.focus[0]);
        arguments.Finish();
    }
    return view;
}

Job ModelJob(const Book& book, const Recipe& recipe)
{
    // The recipe is held by reference and lives inside the book. The job's own copy of the shared
    // pointer keeps both alive until it runs, after PlanModels has returned.
    return {"models/" + recipe.name, FingerprintOf(*book, recipe), [book, &recipe](const JobFolders& folders) {
                WriteFile(folders.output / "models" / (recipe.name + ".glb"), WriteGlb(BuildModel(*book, recipe)));
            }};
}

Job IconJob(const Book& book, const Recipe& recipe)
{
    return {"icon of models/" + recipe.name, FingerprintOf(*book, recipe).Add(IconVersion),
        [book, &recipe](const JobFolders& folders) {
            // Builds the model again instead of reading the .glb, so this job needs no model job
            // to run first.
            DrawIcon(BuildModel(*book, recipe).faces, IconViewOf(*book, recipe)).SavePng(folders.output / IconFile);
        }};
}

Job CopyJob(std::string name, const Path& file, const Path& target)
{
    return {std::move(name), Fingerprint().Add("copy").AddFile(file),
        [=](const JobFolders& folders) { WriteFile(folders.output / target, ReadFile(file)); }};
}

Job AtlasJob(const Jobs& icons)
{
    Job job{"atlases/icons", Fingerprint().Add(IconVersion), {}};
    std::vector<std::string> names;
    for (const auto& [name, icon] : icons) {
        names.push_back(name);
        // Names and inputs grow together, so that names[i] belongs to folders.inputs[i] when the
        // job runs.
        job.inputs.push_back(icon);
    }
    job.run = [names](const JobFolders& folders) {
        std::vector<AtlasSprite> sprites;
        for (std::size_t i = 0; i < names.size(); ++i) {
            sprites.push_back({names[i], Picture::LoadPng(folders.inputs[i] / IconFile)});
        }
        WriteAtlas(std::move(sprites), folders.output, "icons");
    };
    return job;
}

Jobs IconJobs(const Book& book, const Path& contentFolder)
{
    Jobs icons;
    for (const auto& [name, recipe] : book->Recipes()) {
        if (recipe.IsOnlyAPart() || (!IsCarried(name) && recipe.Statements("icon").empty())) {
            continue;
        }
        // The atlas knows icons by file name without folder, so "items/axe" and "outfits/axe"
        // would clash as "axe".
        const auto [entry, isNew] = icons.emplace(Path(name).filename(), IconJob(book, recipe));
        if (!isNew) {
            throw std::runtime_error(
                fmt::format("the icon of models/{} has the name of the {}", name, entry->second.name));
        }
    }
    for (const Path& file : ListFiles(contentFolder / "models", ".png")) {
        // Assigned, not emplaced: a drawn picture takes the place of the recipe's icon without an
        // error.
        icons[file.stem()] = CopyJob("icons/" + file.stem().string(), file, IconFile);
    }
    return icons;
}

}

std::vector<Job> PlanModels(const Path& contentFolder)
{
    const Book book = std::make_shared<RecipeBook>(contentFolder);
    Jobs models;
    for (const auto& [name, recipe] : book->Recipes()) {
        if (!recipe.IsOnlyAPart()) {
            models["models/" + name] = ModelJob(book, recipe);
        }
    }
    for (const Path& file : ListFiles(contentFolder / "models", ".glb")) {
        const Path target = file.lexically_relative(contentFolder);
        // "models/kit/crate.glb" becomes "models/kit/crate", the key that the recipe "kit/crate"
        // has above, so the file wins.
        const std::string name = Path(target).replace_extension();
        models[name] = CopyJob(name, file, target);
    }

    // The icon jobs are not listed themselves; they are reached through the inputs of the atlas.
    std::vector<Job> jobs = {AtlasJob(IconJobs(book, contentFolder))};
    for (auto& [name, job] : models) {
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}
