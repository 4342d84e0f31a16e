/*
 * Plans the baking of sounds and music: each recipe or score becomes a Job with a name, a
 * fingerprint of what it is made from, and a function that does the work later. Planning reads and
 * checks the content files, while the programs behind Studio are needed only when a job runs.
 * Sounds go through EffectRenderer, and music goes through Studio, CloseLoop or TrimTail, and
 * Master.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/Files.h"
#include "bake/sound/EffectRenderer.h"

#include <charconv>

namespace Bake {

using namespace Engine;

namespace {

// Part of the fingerprint of every job of its kind, so a new text here changes them all.
constexpr std::string_view SoundVersion = "sound 2";
constexpr std::string_view MusicVersion = "music 2";

constexpr int Stereo = 2;
constexpr float MusicLoudness = -21.0f;
/// Music is levelled by its loudest passage of this length.
constexpr double PassageSeconds = 8.0;
/// The longest that the last notes of a score may ring on.
constexpr double RingOutSeconds = 15.0;

/// Adds a recipe and those that it uses, so that changing one sound bakes only what it is part of.
void AddRecipe(Fingerprint& fingerprint, const Json& file, const std::string& name, std::set<std::string>& added)
{
    // A recipe that is used twice counts once, and recipes that use each other in a circle come to
    // an end here.
    if (!added.insert(name).second) {
        return;
    }
    fingerprint.Add(file[name].ToString());
    for (const Json& layer : file[name]["layers"].Items()) {
        AddRecipe(fingerprint, file, layer["use"].AsString(), added);
    }
}

void BakeSound(const SoundRecipes& recipes, const std::string& name, const JobFolders& folders)
{
    const Studio studio(folders.scratch);
    EffectRenderer renderer(recipes, studio, Fingerprint().Add(name).Value());
    for (int take = 1; take <= recipes.at(name).takes; ++take) {
        studio.Save(renderer.RenderTake(name, take), 1, folders.output / fmt::format("sounds/{}-{}.wav", name, take));
    }
}

void PlanSoundsOf(const Path& file, std::vector<Job>& jobs)
{
    const std::string place = "sounds/" + file.filename().string();
    std::string error;
    const std::optional<Json> json = Json::Parse(ReadFile(file), &error);
    if (!json) {
        throw ContentError(fmt::format("{}: {}", place, error));
    }
    // Shared, because the jobs of this file hold on to the recipes after this function has
    // returned.
    const auto recipes = std::make_shared<SoundRecipes>();
    Reader reader(place);
    Codec<SoundRecipes>::Read(*recipes, *json, reader);

    for (const Json::Member& recipe : json->Members()) {
        Job job{"sounds/" + recipe.key, Fingerprint().Add(SoundVersion),
            [recipes, name = recipe.key](const JobFolders& folders) { BakeSound(*recipes, name, folders); }};
        // The job's name leaves out the file, so two files with the same recipe name would write
        // to the same place. The list holds the jobs of the earlier files as well.
        if (std::ranges::count(jobs, job.name, &Job::name) > 0) {
            throw ContentError(fmt::format("{}: another file already has a sound \"{}\"", place, recipe.key));
        }
        std::set<std::string> added;
        AddRecipe(job.fingerprint, *json, recipe.key, added);
        jobs.push_back(std::move(job));
    }
}

// Reads the digits right after the first match, so "\n%%loop 32" gives 32. A missing label, no
// number, zero and a negative number all give nothing.
std::optional<int> NumberAfter(std::string_view score, std::string_view label)
{
    const std::size_t start = score.find(label);
    int number = 0;
    if (start != std::string_view::npos) {
        std::from_chars(score.data() + start + label.size(), score.data() + score.size(), number);
    }
    return number > 0 ? std::optional(number) : std::nullopt;
}

/// Lays what still rings after the last bar over the first, as it would sound if the band went round again.
void CloseLoop(Samples& music, int beats, std::string_view score)
{
    const std::optional<int> tempo = NumberAfter(score, "\nQ:1/4=");
    if (!tempo) {
        throw std::runtime_error("a loop needs its tempo as \"Q:1/4=96\"");
    }
    // 32 beats at a tempo of 96 last 20 seconds, which is 882000 frames or 1764000 samples.
    // Doubling after the rounding keeps the length even.
    const std::size_t length = Stereo * FramesIn(60.0 * beats / *tempo);
    // A score that is too short cannot fill the loop, and one that runs on for longer than notes
    // may ring has more bars than its loop says.
    if (music.size() < length || music.size() > length + Stereo * FramesIn(RingOutSeconds)) {
        throw std::runtime_error(fmt::format("the score is not the {} quarter notes long that its loop says", beats));
    }
    Samples ringOut(music.begin() + static_cast<std::ptrdiff_t>(length), music.end());
    TrimTail(ringOut, Stereo);
    MixInto(music, ringOut, 0, 1.0f);
    // The ringing is now in the first bars as well, so the original is cut at the exact point
    // where the loop starts over.
    music.resize(length);
}

void BakeMusic(const std::string& score, const std::string& name, const JobFolders& folders)
{
    const Studio studio(folders.scratch);
    Samples music = studio.Perform(score);
    if (const std::optional<int> beats = NumberAfter(score, "\n%%loop ")) {
        CloseLoop(music, *beats, score);
    } else {
        TrimTail(music, Stereo);
    }
    // Comes after the loop is closed, since the overlaid ringing can raise the peaks. The window
    // is no longer than the music, or a short piece would measure too quiet and be made too loud.
    Master(music, MusicLoudness, std::min(Stereo * FramesIn(PassageSeconds), music.size()));
    studio.Save(music, Stereo, folders.output / (name + ".ogg"));
}

}

std::vector<Job> PlanSounds(const Path& contentFolder)
{
    std::vector<Job> jobs;
    for (const Path& file : ListFiles(contentFolder / "sounds", ".json")) {
        PlanSoundsOf(file, jobs);
    }
    return jobs;
}

std::vector<Job> PlanMusic(const Path& contentFolder)
{
    std::vector<Job> jobs;
    for (const Path& file : ListFiles(contentFolder / "music", ".abc")) {
        const std::string name = "music/" + file.stem().string();
        const std::string score = ReadFile(file);
        // The job keeps its own copy of the score, so it bakes the very text that the fingerprint
        // was taken from.
        jobs.push_back({name, Fingerprint().Add(MusicVersion).Add(score),
            [name, score](const JobFolders& folders) { BakeMusic(score, name, folders); }});
    }
    return jobs;
}

}
