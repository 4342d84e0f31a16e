/*
 * Command-line entry of the baker: gathers the jobs of all planners for a content folder, bakes
 * them into the output folder and prints any errors. Errors of single jobs come back in the
 * result, while an exception from planning or installing ends the run in main's handler.
 */
#include "bake/Baker.h"
#include "bake/art/ArtJobs.h"
#include "bake/models/ModelJobs.h"
#include "bake/sound/SoundJobs.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

namespace {

using namespace Bake;

/// One for each kind of content.
const std::vector<Planner> Planners = {PlanMusic, PlanSounds, PlanInterfaceArt, PlanGameIcon, PlanFonts, PlanModels};

Path CacheFolder()
{
    // An empty variable counts as unset. Without HOME as well, the cache lies below the current
    // folder.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome) {
        return Path(cacheHome) / "dustreach/bake";
    }
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".cache/dustreach/bake";
}

BakeResult BakeContent(const Path& contentFolder, const Path& bakedFolder)
{
    std::vector<Job> jobs;
    for (const Planner plan : Planners) {
        std::ranges::move(plan(contentFolder), std::back_inserter(jobs));
    }
    return BakeAll(jobs, bakedFolder, CacheFolder());
}

}

int main(int argc, char** argv)
{
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: dustreach-bake CONTENT_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    try {
        const BakeResult result = BakeContent(std::filesystem::absolute(argv[1]), argv[2]);
        for (const auto& error : result.errors) {
            fmt::print(stderr, "error: {}\n", error);
        }
        // One failed job is enough for a failing exit code, even though the others have been
        // baked.
        return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
