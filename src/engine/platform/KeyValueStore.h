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

/// The player's saved texts, kept in `save.db` in the data folder.
///
/// Changes are buffered, and `Flush` writes them in one durable transaction: a crash leaves exactly the last flush.
class KeyValueStore {
public:
    /// The store of the running application, opened on first use.
    static KeyValueStore& Instance();

    /// Reads the folder's save and holds the folder until destroyed. Throws `StoreInUseError` if it is already held.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` when the key is absent or holds no whole number.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// On failure the old save stays whole, `WriteError` says why, and the changes go out with the next flush.
    bool Flush();

    /// Why the last flush failed; nothing once a flush has succeeded.
    [[nodiscard]] const std::optional<std::string>& WriteError() const { return _writeError; }
    /// Where a save that could not be read at start is kept; the store then began empty.
    [[nodiscard]] const std::optional<std::filesystem::path>& UnreadableSave() const { return _unreadableSave; }

private:
    class FolderLock;

    void Read();
    void SetUnreadableSaveAside();
    void WriteChanges();

    std::filesystem::path _file;
    std::unique_ptr<FolderLock> _lock;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _changedKeys;
    std::optional<std::string> _writeError;
    std::optional<std::filesystem::path> _unreadableSave;
};

}
