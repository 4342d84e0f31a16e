#pragma once

#include "framework/DictionaryExtensions.h"
#include "game/models/saving/GameSave.h"

#include <deque>

namespace Dustreach {

/// One group as the store holds it.
struct StoredGroup {
    SavedValues values;
    DataVersion version;
};

/// Reads and writes save groups in the key-value store: one text for each field, and one version for each group.
///
/// Others flush the store whenever they like, so groups are collected aside, and the store only ever gets a whole
/// save together with its flush. Reading sees what has been collected.
class LocalSaver final : public Object {
public:
    [[nodiscard]] static std::string GetDataVersionSaveKey(std::string_view dataGroup);

    [[nodiscard]] StoredGroup Load(std::string_view dataGroup, const std::vector<std::string>& keys);
    /// Writes the group and flushes the store, after whatever older save is still under way, so that the newest
    /// value of each key is the one stored last.
    void Save(const ModelSaveData& group);

    void SaveAllInstantly(const GameSave& gameSave);
    /// Collects one group every ten frames, and flushes ten frames after the last.
    void SaveAllAsync(GameSave gameSave);
    /// Deletes every key of the store, and whatever was waiting to be written.
    void DeleteSave();
    /// Deletes the fields and the versions of the save's groups, and whatever was waiting to be written, but nothing
    /// else: what the device keeps of its own stays. The deletion reaches the disk with the next flush.
    void DeleteGroups(const GameSave& gameSave);
    /// Deletes these fields as `DeleteGroups` does.
    void DeleteFields(const std::vector<std::string>& keys);
    /// Deletes every field whose key begins with the prefix, as `DeleteGroups` does.
    void DeleteFieldsStartingWith(std::string_view prefix);

private:
    Routine SpreadOverFrames();
    void CollectRestOfSpreadSave();
    void SaveModelData(const ModelSaveData& group);
    void Flush();
    [[nodiscard]] std::string Read(const std::string& key, std::string_view fallback) const;

    std::deque<ModelSaveData> _spreadGroups;
    RoutineHandle _spreadSave;
    SavedValues _collected;
};

}
