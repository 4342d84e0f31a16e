/*
 * Moves save groups towards the store in up to two stages: _spreadGroups queues whole groups for a
 * save spread over frames, and _collected holds texts by key, ready for one flush. SaveModelData
 * puts a group into _collected, and Flush empties that into the store. Older groups are collected
 * before newer ones, because a later text for the same key replaces the earlier one.
 */
#include "game/models/saving/LocalSaver.h"

#include "engine/platform/KeyValueStore.h"
#include "game/models/saving/DataGroup.h"

namespace Dustreach {

namespace {

constexpr std::string_view DataVersionPrefix = "DataVersion_";
constexpr std::string_view EmptyVersion = "0.0";
constexpr int FramesPerGroup = 10;

}

std::string LocalSaver::GetDataVersionSaveKey(std::string_view dataGroup)
{
    return fmt::format("{}{}", DataVersionPrefix, dataGroup);
}

StoredGroup LocalSaver::Load(std::string_view dataGroup, const std::vector<std::string>& keys)
{
    // Read looks in _collected and in the store but not in the queue, so queued groups are
    // collected first. The routine is left to run: it finds the queue empty and flushes.
    CollectRestOfSpreadSave();

    StoredGroup stored;
    for (const std::string& key : keys) {
        stored.values.emplace(key, Read(key, {}));
    }
    const std::string versionText = Read(GetDataVersionSaveKey(dataGroup), EmptyVersion);
    if (const auto version = DataVersion::Parse(versionText)) {
        stored.version = *version;
    } else {
        // The version stays at its default of 0.0, so the group counts as never saved and
        // qualifies for an update.
        OrvoLogger::LogError("Failed to parse data version {} for {}.", versionText, dataGroup);
    }
    return stored;
}

void LocalSaver::Save(const ModelSaveData& group)
{
    // Stopping the routine loses nothing: what it had collected and what was still queued both go
    // out with this flush.
    _spreadSave.Stop();
    CollectRestOfSpreadSave();
    SaveModelData(group);
    Flush();
}

void LocalSaver::SaveAllInstantly(const GameSave& gameSave)
{
    _spreadSave.Stop();
    CollectRestOfSpreadSave();
    for (const ModelSaveData& group : gameSave.dataByModels) {
        SaveModelData(group);
    }
    Flush();
}

void LocalSaver::SaveAllAsync(GameSave gameSave)
{
    _spreadSave.Stop();
    // Groups of an unfinished save stay in front. With A and B left and a newer A and C added, A
    // is collected twice and its newer texts win.
    std::ranges::move(gameSave.dataByModels, std::back_inserter(_spreadGroups));
    _spreadSave = StartRoutine(this, SpreadOverFrames());
}

void LocalSaver::DeleteSave()
{
    // Waiting texts have to go as well, or the next flush would bring deleted values back.
    _spreadSave.Stop();
    _spreadGroups.clear();
    _collected.clear();
    KeyValueStore::Instance().DeleteAll();
}

void LocalSaver::DeleteGroups(const GameSave& gameSave)
{
    _spreadSave.Stop();
    _spreadGroups.clear();
    _collected.clear();
    auto& store = KeyValueStore::Instance();
    for (const ModelSaveData& group : gameSave.dataByModels) {
        if (group.group == DataGroup::SavingModelCloudStorage) {
            continue;
        }
        for (const auto& [key, text] : group.data) {
            store.DeleteKey(key);
        }
        store.DeleteKey(GetDataVersionSaveKey(group.group));
    }
}

void LocalSaver::DeleteFields(const std::vector<std::string>& keys)
{
    auto& store = KeyValueStore::Instance();
    for (const std::string& key : keys) {
        store.DeleteKey(key);
    }
}

void LocalSaver::DeleteFieldsStartingWith(std::string_view prefix)
{
    KeyValueStore::Instance().DeleteKeysStartingWith(prefix);
}

Routine LocalSaver::SpreadOverFrames()
{
    while (!_spreadGroups.empty()) {
        SaveModelData(_spreadGroups.front());
        _spreadGroups.pop_front();
        // With three groups, collection falls on frames 0, 10 and 20 and the flush on frame 30,
        // counted from the first group.
        co_await Frames(FramesPerGroup);
    }
    Flush();
}

void LocalSaver::CollectRestOfSpreadSave()
{
    for (const ModelSaveData& group : std::exchange(_spreadGroups, {})) {
        SaveModelData(group);
    }
}

void LocalSaver::SaveModelData(const ModelSaveData& group)
{
    // The session tokens are credentials, which have a store of their own.
    if (group.group == DataGroup::SavingModelCloudStorage) {
        return;
    }
    for (const auto& [key, text] : group.data) {
        _collected[key] = text;
    }
    _collected[GetDataVersionSaveKey(group.group)] = group.version.ToString();
}

void LocalSaver::Flush()
{
    auto& store = KeyValueStore::Instance();
    // The exchange leaves _collected empty, so a later flush does not write these texts again over
    // newer ones.
    for (const auto& [key, text] : std::exchange(_collected, {})) {
        store.SetString(key, text);
    }
    // After a failure the store keeps the values for its next flush, and `SaveNotice` tells the player.
    store.Flush();
}

std::string LocalSaver::Read(const std::string& key, std::string_view fallback) const
{
    const auto collected = _collected.find(key);
    return collected != _collected.end() ? collected->second : KeyValueStore::Instance().GetString(key, fallback);
}

}
