#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// A hash of everything that decides a job's output. Start it with the kind of job and a version, and raise that
/// version by hand whenever the code gives other bytes: `Fingerprint().Add("atlas 3").AddFile(source)`.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view text);
    /// Adds the file's bytes but not its path, which differs from checkout to checkout.
    Fingerprint& AddFile(const Path& file);

    [[nodiscard]] std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xCBF29CE484222325;
};

/// Where a running job reads and writes.
struct JobFolders {
    /// Empty at first. What the job leaves here appears in the baked folder under the same relative names.
    Path output;
    /// For intermediate files; thrown away.
    Path scratch;
    /// The output of each of the job's `inputs`, in their order.
    std::vector<Path> inputs;
};

/// One cached piece of baking.
struct Job {
    /// Unique among all jobs, and part of the cache key: "sounds/axe".
    std::string name;
    Fingerprint fingerprint;
    /// Runs on any thread, and only when the cache has no result. Reports a mistake by throwing.
    std::function<void(const JobFolders&)> run;
    /// Jobs that are cached on their own and whose files only this job sees, such as the pictures of an atlas. Their
    /// fingerprints count towards this job's.
    std::vector<Job> inputs = {};
};

/// Lists the jobs for one kind of content. Every build calls it, so it only reads and hashes sources.
using Planner = std::vector<Job> (*)(const Path& contentFolder);

}
