/*
 * Plans the jobs that turn interface sheets, the game icon and the system's fonts into build
 * output. Planning lists files and adds them to fingerprints; the rendering, packing and copying
 * sit in lambdas that get their folders when a job runs. Interface art takes two stages: a job for
 * each sheet renders its symbols to PNG files, and the atlas job, which has those jobs as its
 * inputs, gathers the pictures.
 */
#include "bake/art/ArtJobs.h"

#include "bake/Atlas.h"
#include "bake/Files.h"
#include "bake/art/ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace Bake {

namespace {

constexpr std::string_view SharedSheet = "_shared.svg";
constexpr std::string_view FontFolder = "/usr/share/fonts/opentype/roboto/slab";
constexpr std::string_view FontFiles[] = {"RobotoSlab-Bold.otf", "RobotoSlab-Regular.otf"};

// ArtSheet sees only the text, so the file's name is put in front of its message here.
ArtSheet LoadSheet(const Path& file)
{
    try {
        return ArtSheet(ReadFile(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
    }
}

// The render job writes under this name and the atlas job looks for it again, so both must go
// through here.
Path PictureFile(const Path& folder, const std::string& name)
{
    return folder / (name + ".png");
}

Job PlanSheet(const std::string& atlas, const Path& file, const Path& sharedFile)
{
    const auto render = [file, sharedFile](const JobFolders& folders) {
        const ArtSheet shared = LoadSheet(sharedFile);
        const ArtSheet sheet = LoadSheet(file);
        // One scratch file serves all symbols in turn, so each has to be converted before the next
        // is written.
        const Path document = folders.scratch / "symbol.svg";
        for (const ArtSheet::Symbol& symbol : sheet.Symbols()) {
            WriteFile(document, sheet.DocumentFor(symbol, shared));
            RunProgram({"rsvg-convert", "--output", PictureFile(folders.output, symbol.name), document});
        }
    };
    // The shared sheet counts too, since its body goes into every document rendered here.
    return {fmt::format("ui/art/{}/{}", atlas, file.stem().string()),
        Fingerprint().Add("sheet 1").AddFile(sharedFile).AddFile(file), render};
}

AtlasSprite LoadSprite(const ArtSheet::Symbol& symbol, const Path& file)
{
    AtlasSprite sprite{symbol.name, Picture::LoadPng(file)};
    // Taken from the picture itself, so a painted one may have its own resolution: 128 pixels for
    // a symbol 32 units wide give 4, and a slice of 2.5 units becomes 10 pixels.
    sprite.density = static_cast<float>(sprite.picture.Width()) / symbol.width;
    if (symbol.slice) {
        std::ranges::transform(*symbol.slice, sprite.slice.emplace().begin(),
            [&sprite](float units) { return static_cast<int>(std::lround(units * sprite.density)); });
    }
    return sprite;
}

void PackAtlas(const std::string& name, const std::vector<Path>& sheets, const JobFolders& folders)
{
    std::vector<AtlasSprite> sprites;
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        const ArtSheet sheet = LoadSheet(sheets[index]);
        for (const ArtSheet::Symbol& symbol : sheet.Symbols()) {
            if (std::ranges::find(sprites, symbol.name, &AtlasSprite::name) != sprites.end()) {
                throw std::runtime_error(fmt::format("there are two symbols called \"{}\"", symbol.name));
            }
            const Path painted = PictureFile(sheets[index].parent_path(), symbol.name);
            // PlanAtlas adds one input job for each sheet in the same order, so one index fits
            // both lists.
            const Path rendered = PictureFile(folders.inputs[index], symbol.name);
            sprites.push_back(LoadSprite(symbol, std::filesystem::exists(painted) ? painted : rendered));
        }
    }
    WriteAtlas(std::move(sprites), folders.output, name);
}

Job PlanAtlas(const std::string& name, const std::vector<Path>& sheets, const Path& sharedFile)
{
    Job atlas{"atlases/" + name, Fingerprint().Add("interface atlas 1"),
        [name, sheets](const JobFolders& folders) { PackAtlas(name, sheets, folders); }};
    for (const Path& sheet : sheets) {
        atlas.inputs.push_back(PlanSheet(name, sheet, sharedFile));
    }
    // Painted pictures are read straight from the content folder and not through an input job, so
    // their names and contents have to enter the fingerprint here.
    for (const Path& painted : ListFiles(sheets.front().parent_path(), ".png")) {
        atlas.fingerprint.Add(painted.filename().string()).AddFile(painted);
    }
    return atlas;
}

}

std::vector<Job> PlanInterfaceArt(const Path& contentFolder)
{
    // Large pictures go in a folder, which is an atlas of its own: ui/art/dusk/ gives "dusk/sky".
    const Path folder = contentFolder / "ui/art";
    std::map<std::string, std::vector<Path>> sheetsByAtlas;
    for (const Path& sheet : ListFiles(folder, ".svg")) {
        if (sheet != folder / SharedSheet) {
            sheetsByAtlas[sheet.parent_path() == folder ? "ui" : sheet.parent_path().filename()].push_back(sheet);
        }
    }

    std::vector<Job> jobs;
    for (const auto& [name, sheets] : sheetsByAtlas) {
        jobs.push_back(PlanAtlas(name, sheets, folder / SharedSheet));
    }
    return jobs;
}

std::vector<Job> PlanGameIcon(const Path& contentFolder)
{
    // Desktop notifications and the like take a picture file of a fixed size.
    constexpr int IconPixels = 256;
    const Path source = contentFolder / "ui/icon.svg";
    return {{"icon.png", Fingerprint().Add("game icon 1").AddFile(source), [source](const JobFolders& folders) {
                 RunProgram({"rsvg-convert", "--width", std::to_string(IconPixels), "--height",
                     std::to_string(IconPixels), "--output", (folders.output / "icon.png").string(), source.string()});
             }}};
}

// The content folder goes unused, as the fonts come from the system. A name such as
// "fonts/RobotoSlab-Bold.otf" is both the job's name and the path of its output.
std::vector<Job> PlanFonts(const Path&)
{
    std::vector<Job> jobs;
    for (const std::string_view file : FontFiles) {
        const Path source = Path(FontFolder) / file;
        const std::string name = fmt::format("fonts/{}", file);
        jobs.push_back({name, Fingerprint().Add("font 1").AddFile(source),
            [source, name](const JobFolders& folders) { WriteFile(folders.output / name, ReadFile(source)); }});
    }
    return jobs;
}

}
