#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Another running game holds the data folder.
class StoreInUseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save is there but can't be opened, or the folder can't be held: the game must not start over it.
class StoreUnavailableError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's saved texts, kept in `save.db` in the data folder.
///
/// Changes are buffered, and each `Flush` is written as one durable transaction, in the order of the flushes, by a
/// thread of the store's own, so that a slow disk never holds up a frame: a crash leaves exactly the last flush that
/// had been written.
class KeyValueStore {
public:
    /// The store of the running application, opened on first use.
    static KeyValueStore& Instance();

    /// Reads the folder's save and holds the folder until destroyed. Throws `StoreInUseError` if it is already held,
    /// and `StoreUnavailableError` when a save is there that can't be opened, which is then left as it is.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` when the key is absent or holds no whole number.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    /// Every key that begins with the prefix.
    void DeleteKeysStartingWith(std::string_view prefix);
    void DeleteAll();

    /// Hands the changes since the last flush to the writing thread and returns at once. When a write fails, the old
    /// save stays whole, `WriteError` says why, and the changes go out with the next flush. When the file has been
    /// removed or changed by someone else since the last write, the whole store is written afresh.
    void Flush();
    /// Waits until every flush handed over so far has been written or has failed; false when the last one failed.
    bool WaitForFlushes();

    /// Why the last write failed; nothing once a write has succeeded.
    [[nodiscard]] std::optional<std::string> WriteError() const;
    /// Where a save that could not be read was put aside; the store then began empty. It is still named on later
    /// starts until `ForgetUnreadableSave`.
    [[nodiscard]] const std::optional<std::filesystem::path>& UnreadableSave() const { return _unreadableSave; }
    /// The player has been told of the unreadable save.
    void ForgetUnreadableSave();

private:
    class FolderLock;
    class Writer;

    void Read();
    void StartWriter();
    void SetUnreadableSaveAside();
    void RecallUnreadableSave();

    std::filesystem::path _file;
    std::filesystem::path _unreadableNote;
    std::unique_ptr<FolderLock> _lock;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _changedKeys;
    std::optional<std::filesystem::path> _unreadableSave;
    std::unique_ptr<Writer> _writer; // Last, so that its thread has written everything before the lock goes.
};

}
