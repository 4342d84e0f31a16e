/*
 * Loaded assets stay in a map kept through `PerRun`, keyed by type and name, so a second request
 * for the same pair returns the stored entry. The map itself owns one reference to an entry, and
 * freeing relies on that count.
 */
#include "engine/core/Asset.h"

#include "engine/core/Application.h"

namespace Engine {

namespace {

struct Cache {
    /// An entry is null while it is being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const Assets::Entry>> entries;
};

}

std::shared_ptr<const Assets::Entry> Assets::Load(std::type_index type, std::string_view name, Loader load)
{
    auto& entries = PerRun<Cache>::Get().entries;
    // The null entry goes in before the loader runs, so a nested request for the same key ends in
    // the error below instead of endless recursion.
    const auto [slot, isNew] = entries.try_emplace({type, std::string(name)});
    if (isNew) {
        try {
            const std::string& ownName = slot->first.second;
            slot->second = std::make_shared<Entry>(Entry{ownName, load(ownName)});
        } catch (...) {
            // Without this the null entry would stay, and a later attempt would be taken for a
            // cycle.
            entries.erase(slot);
            throw;
        }
    } else if (!slot->second) {
        throw ContentError(fmt::format("{} needs itself in order to be loaded", name));
    }
    return slot->second;
}

std::vector<std::shared_ptr<void>> Assets::Loaded(std::type_index type)
{
    std::vector<std::shared_ptr<void>> loaded;
    if (const Cache* cache = PerRun<Cache>::Find()) {
        for (const auto& [key, entry] : cache->entries) {
            if (key.first == type && entry) {
                loaded.push_back(entry->value);
            }
        }
    }
    return loaded;
}

void Assets::FreeUnused()
{
    Cache* cache = PerRun<Cache>::Find();
    // One reference is the cache's own.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Freeing one asset may leave those that it used without a user.
    while (cache && std::erase_if(cache->entries, isUnused) > 0) {}
}

}
