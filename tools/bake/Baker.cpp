/*
 * Brings a baked folder in line with a list of jobs, reusing results from a cache keyed by
 * fingerprint. Run compares the jobs with the manifest of the last run, fills the cache for those
 * that are outdated, removes stale files and then copies the new ones in. Jobs run on worker
 * threads, inputs before the jobs that need them, and share the set of tried keys and the result
 * under one mutex. Everything else in Run happens on the calling thread. A job's failure is
 * collected as an error, so the other jobs still run.
 */
#include "bake/Baker.h"

#include "bake/Files.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ManifestName = ".manifest";

/// The files in the baked folder, by the key of the job that made them.
using Manifest = std::map<std::string, std::vector<std::string>>;

// Inputs are folded in recursively, so a change in an input also changes the key of every job
// above it. The result is 16 hex digits, which serve as both manifest key and cache folder name.
std::string KeyOf(const Job& job)
{
    Fingerprint fingerprint = job.fingerprint;
    fingerprint.Add(job.name);
    for (const Job& input : job.inputs) {
        fingerprint.Add(KeyOf(input));
    }
    return fmt::format("{:016x}", fingerprint.Value());
}

Manifest ReadManifest(const Path& file)
{
    Manifest manifest;
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    // The key ends at the first space and the rest of the line is the name, so a name may contain
    // spaces. A missing manifest reads as empty, which makes every job outdated.
    for (std::string key, name; lines >> key && std::getline(lines >> std::ws, name);) {
        manifest[key].push_back(name);
    }
    return manifest;
}

void WriteManifest(const Path& file, const Manifest& manifest)
{
    std::string text;
    for (const auto& [key, names] : manifest) {
        for (const auto& name : names) {
            text += fmt::format("{} {}\n", key, name);
        }
    }
    WriteFile(file, text);
}

class Baker {
public:
    Baker(Path bakedFolder, Path cacheFolder)
        : _baked(std::move(bakedFolder))
        , _cache(std::move(cacheFolder))
    {
    }

    BakeResult Run(const std::vector<Job>& jobs)
    {
        const Manifest previous = ReadManifest(_baked / ManifestName);
        std::vector<const Job*> outdated;
        for (const Job& job : jobs) {
            const auto entry = previous.find(KeyOf(job));
            if (entry != previous.end() && AreInPlace(entry->second)) {
                _manifest.insert(*entry);
            } else {
                outdated.push_back(&job);
            }
        }
        // Equal sizes mean that no earlier key has dropped out. With three keys before and only
        // two matched now, the run goes on just to remove the third one's files.
        if (outdated.empty() && _manifest.size() == previous.size()) {
            return _result;
        }

        FillCache(outdated);
        // Has to come before Install: a changed job has a new key but often the same file names,
        // and removing the old key's files afterwards would delete the new ones.
        RemoveStaleFiles(previous);
        // Should this run be cut short, the manifest must not vouch for files that it has begun to replace.
        WriteManifest(_baked / ManifestName, _manifest);
        for (const Job* job : outdated) {
            Install(*job);
        }
        WriteManifest(_baked / ManifestName, _manifest);
        // Workers finish in varying order; sorting keeps the report the same from run to run.
        std::ranges::sort(_result.errors);
        return _result;
    }

private:
    [[nodiscard]] Path CacheEntry(const Job& job) const { return _cache / KeyOf(job); }
    [[nodiscard]] bool IsCached(const Job& job) const { return fs::exists(CacheEntry(job)); }

    // Checks that the files exist, not what they contain.
    [[nodiscard]] bool AreInPlace(const std::vector<std::string>& names) const
    {
        return std::ranges::all_of(names, [this](const auto& name) { return fs::exists(_baked / name); });
    }

    /// Runs the jobs that the cache lacks, after their inputs.
    void FillCache(std::vector<const Job*> jobs)
    {
        // Cached jobs are dropped before inputs are gathered, so the inputs of a cached job are
        // not run for its sake. The recursion ends when nothing is left to run.
        std::erase_if(jobs, [this](const Job* job) { return IsCached(*job); });
        if (jobs.empty()) {
            return;
        }
        std::vector<const Job*> inputs;
        for (const Job* job : jobs) {
            for (const Job& input : job->inputs) {
                inputs.push_back(&input);
            }
        }
        // The inner call joins its threads before it returns, so by then each input is either in
        // the cache or has failed.
        FillCache(inputs);

        // Declared before the workers, so it is destroyed after them: the jthreads join first
        // while they still use it. Each increment hands an index to just one thread.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (std::size_t index; (index = next++) < jobs.size();) {
                    RunIntoCache(*jobs[index]);
                }
            });
        }
    }

    void RunIntoCache(const Job& job)
    {
        // Two jobs may share an input with the same key; the set lets only the first attempt
        // through. A job whose input is not cached is skipped without an error of its own, as the
        // failed input has already reported one.
        const bool isFirstTry = Locked([&] { return _tried.insert(KeyOf(job)).second; });
        if (!isFirstTry || !std::ranges::all_of(job.inputs, [this](const Job& input) { return IsCached(input); })) {
            return;
        }
        // The process number keeps processes that share the cache out of each other's work. Lying
        // inside the cache folder, the output can be renamed into place rather than copied.
        const Path work = _cache / fmt::format("{}.{}.tmp", KeyOf(job), getpid());
        try {
            RunIn(work, job);
            Locked([&] { return ++_result.jobsRun; });
        } catch (const std::exception& error) {
            Locked([&] { return _result.errors.emplace_back(fmt::format("{}: {}", job.name, error.what())); });
        }
        // The error code overload keeps a failed clean-up from throwing; an exception that left
        // the thread would end the program.
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }

    void RunIn(const Path& work, const Job& job) const
    {
        JobFolders folders{work / "output", work / "scratch", {}};
        for (const Job& input : job.inputs) {
            folders.inputs.push_back(CacheEntry(input));
        }
        // Clears what an interrupted run with the same process number may have left, as the output
        // must start empty.
        fs::remove_all(work);
        fs::create_directories(folders.output);
        fs::create_directories(folders.scratch);
        job.run(folders);

        // The rename publishes the whole entry at once. Losing the race to another process is fine: same bytes.
        std::error_code error;
        fs::rename(folders.output, CacheEntry(job), error);
        if (error && !IsCached(job)) {
            throw std::system_error(error, "cannot write to " + _cache.string());
        }
    }

    // A failed job has no cache entry, so no files are listed and no key is recorded, and the next
    // run tries it again.
    void Install(const Job& job)
    {
        const Path entry = CacheEntry(job);
        for (const Path& file : ListFiles(entry)) {
            const Path name = file.lexically_relative(entry);
            fs::create_directories((_baked / name).parent_path());
            fs::copy_file(file, _baked / name, fs::copy_options::overwrite_existing);
            _manifest[entry.filename().string()].push_back(name.generic_string());
        }
    }

    /// Removes only what an earlier run made, so that naming the wrong folder loses nothing.
    void RemoveStaleFiles(const Manifest& previous)
    {
        for (const auto& [key, names] : previous) {
            if (!_manifest.contains(key)) {
                std::ranges::for_each(names, [this](const auto& name) { fs::remove(_baked / name); });
            }
        }
    }

    // The action's result is made while the lock is held and returned by value, so callers get no
    // reference to guarded data.
    template <class Action>
    std::invoke_result_t<Action> Locked(Action action)
    {
        const std::scoped_lock lock(_mutex);
        return action();
    }

    Path _baked;
    Path _cache;
    // Only what is known to be in place: first the jobs carried over, then each one as it is
    // installed.
    Manifest _manifest;
    // Guards _tried and _result while workers run.
    std::mutex _mutex;
    std::set<std::string> _tried;
    BakeResult _result;
};

}

BakeResult BakeAll(const std::vector<Job>& jobs, const Path& bakedFolder, const Path& cacheFolder)
{
    return Baker(bakedFolder, cacheFolder).Run(jobs);
}

}
