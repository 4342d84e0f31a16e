#pragma once

#include "bake/Job.h"

namespace Bake {

struct BakeResult {
    /// How many jobs had to run because the cache had no result.
    int jobsRun = 0;
    std::vector<std::string> errors;
};

/// Makes `bakedFolder` hold the output of these jobs, and none of earlier ones. Jobs that the cache lacks run in
/// parallel; one that fails stops no other. Any number of processes may share the cache.
BakeResult BakeAll(const std::vector<Job>& jobs, const Path& bakedFolder, const Path& cacheFolder);

}
