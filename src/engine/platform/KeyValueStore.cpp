#include "engine/platform/KeyValueStore.h"

#include "engine/Engine.h"

#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {

constexpr int BusyTimeoutMilliseconds = 1000;

class DatabaseError final : public std::runtime_error {
public:
    explicit DatabaseError(int code)
        : std::runtime_error(sqlite3_errstr(code))
        , isBusy(code == SQLITE_BUSY)
        , isUnreadable((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)
    {
    }

    bool isBusy;
    /// The file itself is damaged, rather than out of reach for now.
    bool isUnreadable;
};

void Check(int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code);
    }
}

/// A connection for one read or one flush. Closing it rolls an unfinished transaction back.
class Database {
public:
    explicit Database(const std::filesystem::path& file)
    {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        _connection.reset(connection);
        Check(code);
        sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }
    [[nodiscard]] sqlite3* Connection() const { return _connection.get(); }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, &sqlite3_close};
};

class Statement {
public:
    Statement(Database& database, const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database.Connection(), sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    void Run(std::initializer_list<std::string_view> arguments)
    {
        Check(sqlite3_reset(_statement.get()));
        int index = 1;
        for (const auto text : arguments) {
            Check(sqlite3_bind_text64(_statement.get(), index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        NextRow();
    }

    bool NextRow()
    {
        const int code = sqlite3_step(_statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    [[nodiscard]] std::string Text(int column) const
    {
        const auto* text = sqlite3_column_text(_statement.get(), column);
        return {text, text + sqlite3_column_bytes(_statement.get(), column)};
    }

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, &sqlite3_finalize};
};

struct ApplicationStore {
    KeyValueStore store{Application::Current().Options().dataFolder};
};

}

/// Locks the folder itself: that needs no write access, and the system lets go when the process dies.
class KeyValueStore::FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // A folder that could not be made holds no save, and nothing can be written to it.
        if (_descriptor < 0 && errno == ENOENT) {
            return;
        }
        if (_descriptor < 0) {
            throw StoreUnavailableError(fmt::format(
                "The data folder {} can't be opened ({}), so the game can't make sure that no other copy of it is "
                "playing there. Give the folder back its permissions, or start with --data-dir.",
                folder.string(), std::strerror(errno)));
        }
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(_descriptor);
            if (failure == EWOULDBLOCK) {
                throw StoreInUseError(
                    fmt::format("The game is already running on the data folder {}.", folder.string()));
            }
            throw StoreUnavailableError(
                fmt::format("The data folder {} can't be locked: {}.", folder.string(), std::strerror(failure)));
        }
    }

    /// Makes a rename inside the folder durable.
    void Sync() const
    {
        if (_descriptor >= 0) {
            fsync(_descriptor);
        }
    }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    ~FolderLock()
    {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

private:
    int _descriptor;
};

/// Writes the flushes on a thread of its own, one after another. It keeps its own copy of the values as of the last
/// flush handed over, which is what a whole write puts down, and the keys that a failed write left unwritten.
class KeyValueStore::Writer {
public:
    /// A changed key, and its new value or nothing when it was deleted.
    using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

    Writer(std::filesystem::path file, const FolderLock& lock, std::map<std::string, std::string, std::less<>> values)
        : _file(std::move(file))
        , _lock(lock)
        , _mark(MarkOf(_file))
        , _values(std::move(values))
        , _thread([this](const std::stop_token& stop) { Run(stop); })
    {
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer()
    {
        {
            const std::scoped_lock lock(_mutex);
            _thread.request_stop();
        }
        _handed.notify_all();
    }

    void Hand(Changes changes)
    {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(changes));
            ++_handedCount;
        }
        _handed.notify_all();
    }

    bool WaitForAll()
    {
        std::unique_lock lock(_mutex);
        _written.wait(lock, [this] { return _writtenCount == _handedCount; });
        return !_error;
    }

    [[nodiscard]] std::optional<std::string> Error() const
    {
        const std::scoped_lock lock(_mutex);
        return _error;
    }

    /// What the writing thread had to say, which only the game's thread may log.
    [[nodiscard]] std::vector<std::string> TakeWarnings()
    {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_warnings, {});
    }

private:
    /// What tells one file from another under the same path.
    struct FileMark {
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::intmax_t size = 0;
        std::intmax_t modified = 0;
        bool operator==(const FileMark&) const = default;
    };

    [[nodiscard]] static std::optional<FileMark> MarkOf(const std::filesystem::path& file)
    {
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) {
            return std::nullopt;
        }
        return FileMark{.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
    }

    /// Writes each flush handed over as a transaction of its own, until stopped with nothing left: the file then goes
    /// through the same states at every run, however fast the disk.
    void Run(const std::stop_token& stop)
    {
        while (true) {
            Changes changes;
            {
                std::unique_lock lock(_mutex);
                _handed.wait(lock, [&] { return stop.stop_requested() || !_queue.empty(); });
                if (_queue.empty()) {
                    return;
                }
                changes = std::move(_queue.front());
                _queue.pop_front();
            }
            Apply(changes);
            std::optional<std::string> error = Write();
            {
                const std::scoped_lock lock(_mutex);
                _error = std::move(error);
                ++_writtenCount;
            }
            _written.notify_all();
        }
    }

    void Apply(Changes& changes)
    {
        for (auto& [key, value] : changes) {
            if (value) {
                _values.insert_or_assign(key, std::move(*value));
            } else {
                _values.erase(key);
            }
            _unwritten.insert(std::move(key));
        }
    }

    /// Why it failed, or nothing.
    std::optional<std::string> Write()
    {
        const bool isReplaced = MarkOf(_file) != _mark;
        if (_unwritten.empty() && !isReplaced) {
            return std::nullopt;
        }
        try {
            if (isReplaced) {
                const std::scoped_lock lock(_mutex);
                _warnings.push_back(
                    fmt::format("{} was removed or changed by another program; the whole game is written to it again.",
                        _file.string()));
            }
            if (isReplaced) {
                WriteWhole();
            } else {
                WriteChanges();
            }
        } catch (const DatabaseError& failure) {
            return failure.what();
        } catch (const std::filesystem::filesystem_error& failure) {
            return failure.code().message();
        }
        _mark = MarkOf(_file);
        _unwritten.clear();
        return std::nullopt;
    }

    void WriteChanges()
    {
        Database database(_file);
        database.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                         "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        Statement write(database, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
        Statement erase(database, "DELETE FROM kv WHERE key = ?");
        for (const auto& key : _unwritten) {
            if (const auto entry = _values.find(key); entry != _values.end()) {
                write.Run({key, entry->second});
            } else {
                erase.Run({key});
            }
        }
        database.Execute("COMMIT");
    }

    void WriteWhole()
    {
        const std::filesystem::path draft = _file.string() + ".new";
        std::filesystem::remove(draft);
        std::filesystem::remove(draft.string() + "-journal");
        {
            Database database(draft);
            database.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                             "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            Statement write(database, "INSERT INTO kv(key, value) VALUES(?, ?)");
            for (const auto& [key, value] : _values) {
                write.Run({key, value});
            }
            database.Execute("COMMIT");
        }
        // A journal left beside the path belongs to whatever was there, and would be played into the new file.
        std::filesystem::remove(_file.string() + "-journal");
        std::filesystem::rename(draft, _file);
        _lock.Sync();
    }

    const std::filesystem::path _file;
    const FolderLock& _lock;
    // Only the writing thread touches these three.
    /// The file as the last write left it; nothing when there was none.
    std::optional<FileMark> _mark;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string> _unwritten;

    mutable std::mutex _mutex;
    std::condition_variable _handed;
    std::condition_variable _written;
    std::deque<Changes> _queue;
    int _handedCount = 0;
    int _writtenCount = 0;
    std::optional<std::string> _error;
    std::vector<std::string> _warnings;
    std::jthread _thread; // Last, so that it has stopped before what it uses goes.
};

KeyValueStore& KeyValueStore::Instance()
{
    return PerRun<ApplicationStore>::Get().store;
}

KeyValueStore::KeyValueStore(const std::filesystem::path& folder)
    : _file(folder / "save.db")
    , _unreadableNote(folder / "save.db.unreadable")
{
    // A folder that can't be made shows as a failed flush, which the player is told of.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    _lock = std::make_unique<FolderLock>(folder);
    RecallUnreadableSave();
    const auto status = std::filesystem::status(_file, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw StoreUnavailableError(fmt::format(
            "Your saved game {} can't be reached ({}). It is left as it is.", _file.string(), error.message()));
    }
    if (!std::filesystem::exists(status)) {
        StartWriter();
        return;
    }
    // The database would take a file that it can't open for a missing one.
    if (const int file = open(_file.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        close(file);
    } else {
        throw StoreUnavailableError(fmt::format(
            "Your saved game {} can't be opened ({}). It is left as it is: give it back its permissions to play on.",
            _file.string(), std::strerror(errno)));
    }

    try {
        Read();
    } catch (const DatabaseError& failure) {
        if (failure.isBusy) {
            throw StoreInUseError(fmt::format("Another program is using {}.", _file.string()));
        }
        if (!failure.isUnreadable) {
            throw StoreUnavailableError(
                fmt::format("Your saved game {} can't be read just now ({}). It is left as it is.", _file.string(),
                    failure.what()));
        }
        _values.clear();
        SetUnreadableSaveAside();
    }
    StartWriter();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::StartWriter()
{
    _writer = std::make_unique<Writer>(_file, *_lock, _values);
}

bool KeyValueStore::HasKey(std::string_view key) const
{
    return _values.contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto entry = _values.find(key);
    return entry != _values.end() ? entry->second : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (isNew || entry->second != value) {
        entry->second = value;
        _changedKeys.insert(entry->first);
    }
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    if (const auto entry = _values.find(key); entry != _values.end()) {
        _changedKeys.insert(entry->first);
        _values.erase(entry);
    }
}

void KeyValueStore::DeleteKeysStartingWith(std::string_view prefix)
{
    // The keys are in order, so those with the prefix follow one another from the first that is not less than it.
    auto entry = _values.lower_bound(prefix);
    while (entry != _values.end() && std::string_view(entry->first).starts_with(prefix)) {
        _changedKeys.insert(entry->first);
        entry = _values.erase(entry);
    }
}

void KeyValueStore::DeleteAll()
{
    for (const auto& [key, value] : _values) {
        _changedKeys.insert(key);
    }
    _values.clear();
}

void KeyValueStore::ForgetUnreadableSave()
{
    std::error_code ignored;
    std::filesystem::remove(_unreadableNote, ignored);
}

void KeyValueStore::Flush()
{
    Writer::Changes changes;
    changes.reserve(_changedKeys.size());
    for (const auto& key : std::exchange(_changedKeys, {})) {
        const auto entry = _values.find(key);
        changes.emplace_back(key, entry != _values.end() ? std::optional(entry->second) : std::nullopt);
    }
    _writer->Hand(std::move(changes));
    for (const std::string& warning : _writer->TakeWarnings()) {
        Log::Warning("{}", warning);
    }
}

bool KeyValueStore::WaitForFlushes()
{
    return _writer->WaitForAll();
}

std::optional<std::string> KeyValueStore::WriteError() const
{
    return _writer->Error();
}

void KeyValueStore::Read()
{
    Database database(_file);
    // A crash during the very first flush leaves a sound database without any table.
    if (!Statement(database, "SELECT 1 FROM sqlite_schema").NextRow()) {
        return;
    }
    Statement rows(database, "SELECT key, value FROM kv");
    while (rows.NextRow()) {
        _values.emplace(rows.Text(0), rows.Text(1));
    }
}

void KeyValueStore::SetUnreadableSaveAside()
{
    std::error_code error;
    std::string target;
    int number = 1;
    do {
        target = fmt::format("{}.unreadable-{}", _file.string(), number++);
    } while (std::filesystem::exists(target, error));

    std::filesystem::rename(_file, target, error);
    if (error) {
        throw StoreUnavailableError(fmt::format("Your saved game {} could not be read, and can't be moved aside to "
                                                "begin a new one ({}). It is left as it is.",
            _file.string(), error.message()));
    }
    _unreadableSave = target;
    // A journal belongs to the old file, and may be what it takes to recover it.
    std::filesystem::rename(_file.string() + "-journal", target + "-journal", error);
    // Until the player has been told, every start tells of it again.
    const std::filesystem::path draft = _unreadableNote.string() + ".new";
    std::ofstream(draft) << std::filesystem::path(target).filename().string();
    std::filesystem::rename(draft, _unreadableNote, error);
}

void KeyValueStore::RecallUnreadableSave()
{
    std::string name;
    if (!(std::ifstream(_unreadableNote) >> name)) {
        return;
    }
    const std::filesystem::path kept = _file.parent_path() / std::filesystem::path(name).filename();
    std::error_code error;
    if (std::filesystem::exists(kept, error)) {
        _unreadableSave = kept;
    } else {
        ForgetUnreadableSave();
    }
}

}
