/*
 * Keeps accounts, sessions and objects in one SQLite file through a single connection. That
 * connection is opened without SQLite's own locking, so each public call holds the store's mutex
 * from start to end and calls run one at a time. Calls that change several rows then open a
 * Transaction, and prepare their Statements after it. Locals are destroyed in reverse, so on an
 * exception the statements are finalized first, then the rollback runs, and the mutex is released
 * last.
 */
#include "server/Store.h"
#include "server/StoreSchema.h"

#include <fmt/format.h>
#include <mutex>
#include <sqlite3.h>

namespace Dustreach::Server {

namespace {

// With a write-ahead log, readers and a writer do not block each other. NORMAL syncs less often
// than FULL: a power cut may lose the latest commits, but does not corrupt the file.
constexpr const char* Pragmas = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

// How long SQLite retries when another connection, such as another process, holds the file's lock.
// After these 5 seconds the statement fails and the call throws.
constexpr int BusyTimeoutMilliseconds = 5000;

/// One prepared statement, reset and its bindings cleared when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
        : _db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw StoreError(fmt::format("SQLite could not prepare a statement: {}", sqlite3_errmsg(db)));
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    // Parameters count from 1, while columns in Text and Integer count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the text, so the string may go before the statement runs. Returning the
    // statement lets binds and the step be chained.
    Statement& Bind(int index, const std::string& text)
    {
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }

    /// True while there is a row to read.
    bool Step()
    {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw StoreError(fmt::format("SQLite failed: {}", sqlite3_errmsg(_db)));
        }
        return result == SQLITE_ROW;
    }

    // A statement that has been stepped must be reset before it takes new values, so loops that
    // reuse one call this at the end of each round.
    void Reset()
    {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }

    [[nodiscard]] std::string Text(int column) const
    {
        // The text is fetched before its length, because fetching may convert the value and so
        // change its byte count. SQL NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }
    [[nodiscard]] long long Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    [[nodiscard]] sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

class SqliteStore final : public IStore {
public:
    explicit SqliteStore(const std::string& file)
    {
        if (sqlite3_open_v2(
                file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and that handle must be
            // closed. The message belongs to the handle, so it is copied first. A null handle
            // means that not even the handle could be allocated.
            const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close(_db);
            throw StoreError(fmt::format("SQLite could not open {}: {}", file, error));
        }
        sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
        Execute(Pragmas);
        Execute(StoreSchema);
    }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    // sqlite3_close refuses while statements are open. Statements here are locals of the calls, so
    // none is left once the calls have returned.
    ~SqliteStore() override { sqlite3_close(_db); }

    std::string FindOrCreateAccount(const std::string& provider, const std::string& subject) override
    {
        const std::lock_guard lock(_mutex);
        Transaction transaction(*this);
        // An existing account makes this insert do nothing, and the SELECT below then reads the id
        // that was already there. A new id is 16 random bytes written as 32 lowercase hex digits.
        Statement(_db,
            "INSERT INTO accounts (provider, subject, user_id) VALUES (?1, ?2, lower(hex(randomblob(16))))"
            " ON CONFLICT DO NOTHING")
            .Bind(1, provider)
            .Bind(2, subject)
            .Step();
        Statement select(_db, "SELECT user_id FROM accounts WHERE provider = ?1 AND subject = ?2");
        select.Bind(1, provider).Bind(2, subject).Step();
        std::string userId = select.Text(0);
        transaction.Commit();
        return userId;
    }

    void AddSession(
        const std::string& sessionId, const std::string& userId, std::int64_t expiresAt, std::int64_t now) override
    {
        const std::lock_guard lock(_mutex);
        Transaction transaction(*this);
        // Drops this user's sessions whose time is up, including one that expires exactly now,
        // before the new one goes in.
        Statement forget(_db, "DELETE FROM sessions WHERE user_id = ?1 AND expires_at <= ?2");
        forget.Bind(1, userId);
        sqlite3_bind_int64(forget.Get(), 2, now);
        forget.Step();
        Statement add(_db, "INSERT INTO sessions (session_id, user_id, expires_at) VALUES (?1, ?2, ?3)");
        add.Bind(1, sessionId).Bind(2, userId);
        sqlite3_bind_int64(add.Get(), 3, expiresAt);
        add.Step();
        transaction.Commit();
    }

    // Looks only for the row, not at its expires_at, so a session counts as live until it is
    // revoked or cleared by a later AddSession.
    bool IsSessionLive(const std::string& sessionId, const std::string& userId) override
    {
        const std::lock_guard lock(_mutex);
        Statement select(_db, "SELECT 1 FROM sessions WHERE session_id = ?1 AND user_id = ?2");
        return select.Bind(1, sessionId).Bind(2, userId).Step();
    }

    bool ExtendSession(const std::string& sessionId, const std::string& userId, std::int64_t expiresAt) override
    {
        const std::lock_guard lock(_mutex);
        Statement update(_db, "UPDATE sessions SET expires_at = ?3 WHERE session_id = ?1 AND user_id = ?2");
        update.Bind(1, sessionId).Bind(2, userId);
        sqlite3_bind_int64(update.Get(), 3, expiresAt);
        update.Step();
        // Counts the rows changed by the last write on this connection. It must be read under the
        // same lock, or another call's write could replace the count.
        return sqlite3_changes(_db) > 0;
    }

    bool RevokeSession(const std::string& sessionId) override
    {
        const std::lock_guard lock(_mutex);
        Statement(_db, "DELETE FROM sessions WHERE session_id = ?1").Bind(1, sessionId).Step();
        return sqlite3_changes(_db) > 0;
    }

    std::vector<WriteAck> Write(const std::string& userId, const std::vector<StoredObject>& objects) override
    {
        const std::lock_guard lock(_mutex);
        Transaction transaction(*this);
        // Prepared once and reused for each object. An object stored at version 4 comes back as 5,
        // and a new one as 1.
        Statement upsert(_db,
            "INSERT INTO objects (user_id, collection, object_key, value, version) VALUES (?1, ?2, ?3, ?4, 1)"
            " ON CONFLICT (user_id, collection, object_key)"
            " DO UPDATE SET value = excluded.value, version = objects.version + 1 RETURNING version");
        std::vector<WriteAck> acks;
        for (const StoredObject& object : objects) {
            upsert.Bind(1, userId).Bind(2, object.collection).Bind(3, object.key).Bind(4, object.value).Step();
            // The version must be read while the statement stands on its returned row. The loop
            // below then runs the statement to its end before it is reset.
            acks.push_back({.collection = object.collection, .key = object.key, .version = upsert.Integer(0)});
            while (upsert.Step()) {}
            upsert.Reset();
        }
        transaction.Commit();
        return acks;
    }

    std::vector<StoredObject> Read(const std::string& userId, const std::vector<ObjectId>& ids) override
    {
        const std::lock_guard lock(_mutex);
        Statement select(
            _db, "SELECT value, version FROM objects WHERE user_id = ?1 AND collection = ?2 AND object_key = ?3");
        std::vector<StoredObject> found;
        for (const ObjectId& id : ids) {
            // A missing object adds nothing, so results keep the order of the ids but may be
            // fewer. The texts are copied out here, before Reset invalidates SQLite's own buffers.
            if (select.Bind(1, userId).Bind(2, id.collection).Bind(3, id.key).Step()) {
                found.push_back({.collection = id.collection,
                    .key = id.key,
                    .userId = userId,
                    .value = select.Text(0),
                    .version = select.Integer(1)});
            }
            select.Reset();
        }
        return found;
    }

    void Delete(const std::string& userId, const std::vector<ObjectId>& ids) override
    {
        const std::lock_guard lock(_mutex);
        Transaction transaction(*this);
        Statement remove(_db, "DELETE FROM objects WHERE user_id = ?1 AND collection = ?2 AND object_key = ?3");
        for (const ObjectId& id : ids) {
            // Deleting an object that does not exist matches no row and is no error.
            remove.Bind(1, userId).Bind(2, id.collection).Bind(3, id.key).Step();
            remove.Reset();
        }
        transaction.Commit();
    }

private:
    /// Rolls back unless committed, so a failure halfway leaves nothing of the call.
    class Transaction {
    public:
        explicit Transaction(SqliteStore& store)
            : _store(store)
        {
            // IMMEDIATE takes the write lock at once, so waiting for another writer happens here
            // and not halfway through, where a transaction that began by reading might be unable
            // to upgrade its lock.
            _store.Execute("BEGIN IMMEDIATE");
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction()
        {
            if (!_committed) {
                // Calls SQLite directly and ignores the result, because Execute throws and this
                // may run while another exception unwinds.
                sqlite3_exec(_store._db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
        void Commit()
        {
            _store.Execute("COMMIT");
            _committed = true;
        }

    private:
        SqliteStore& _store;
        bool _committed = false;
    };

    // Runs one or more statements separated by semicolons, without parameters or rows. The caller
    // holds the mutex, except in the constructor, where no other thread can know the store yet.
    void Execute(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocated the message, so it is copied and freed before the throw.
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw StoreError(fmt::format("SQLite failed: {}", message));
        }
    }

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}

std::unique_ptr<IStore> OpenSqliteStore(const std::string& file)
{
    return std::make_unique<SqliteStore>(file);
}

}
