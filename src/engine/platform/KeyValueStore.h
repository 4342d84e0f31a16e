#pragma once

#include <cstdint>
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
/// Changes are buffered, and `Flush` writes them in one durable transaction: a crash leaves exactly the last flush.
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
    void DeleteAll();

    /// On failure the old save stays whole, `WriteError` says why, and the changes go out with the next flush. When the
    /// file has been removed or changed by someone else since the last flush, the whole store is written afresh.
    bool Flush();

    /// Why the last flush failed; nothing once a flush has succeeded.
    [[nodiscard]] const std::optional<std::string>& WriteError() const { return _writeError; }
    /// Where a save that could not be read was put aside; the store then began empty. It is still named on later
    /// starts until `ForgetUnreadableSave`.
    [[nodiscard]] const std::optional<std::filesystem::path>& UnreadableSave() const { return _unreadableSave; }
    /// The player has been told of the unreadable save.
    void ForgetUnreadableSave();

private:
    class FolderLock;
    /// What tells one file from another under the same path.
    struct FileMark {
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::intmax_t size = 0;
        std::intmax_t modified = 0;
        bool operator==(const FileMark&) const = default;
    };

    [[nodiscard]] static std::optional<FileMark> MarkOf(const std::filesystem::path& file);
    void Read();
    void SetUnreadableSaveAside();
    void RecallUnreadableSave();
    void WriteChanges();
    void WriteWhole();

    std::filesystem::path _file;
    std::filesystem::path _unreadableNote;
    std::unique_ptr<FolderLock> _lock;
    /// The file as this store left it; nothing when there was none.
    std::optional<FileMark> _mark;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _changedKeys;
    std::optional<std::string> _writeError;
    std::optional<std::filesystem::path> _unreadableSave;
};

}
