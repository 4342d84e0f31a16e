/*
 * Keeps accounts, sessions and objects in PostgreSQL through a fixed pool of connections that are
 * all opened at construction. Each public call takes a Lease on one connection, waiting if none is
 * idle, and runs its statements through Run, which turns a failure into a StoreError. Calls that
 * change several rows open a Transaction after the Lease, so that on an exception the rollback
 * happens before the connection goes back to the pool. The pool's mutex covers only the list of
 * idle connections, so calls on different connections run side by side.
 */
#include "server/Store.h"
#include "server/StoreSchema.h"

#include <condition_variable>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <mutex>

namespace Dustreach::Server {

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// Runs one statement with text parameters, which never become part of its SQL.
Result Run(PGconn* connection, const char* sql, const std::vector<const std::string*>& parameters = {})
{
    // These arrays point into the caller's strings, which must live until the call returns. That
    // is why callers keep converted numbers in named locals.
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string* parameter : parameters) {
        values.push_back(parameter->c_str());
        lengths.push_back(static_cast<int>(parameter->size()));
    }
    // Only a statement without parameters may hold several commands, as the schema does.
    Result result(values.empty() ? PQexec(connection, sql)
                                 : PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr,
                                     values.data(), lengths.data(), nullptr, 0),
        PQclear);
    // libpq reports a null result as a fatal error, so a lost connection or exhausted memory ends
    // in the same throw as a failed statement.
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(fmt::format("PostgreSQL failed: {}", PQerrorMessage(connection)));
    }
    return result;
}

// Copies the field out, so the text stays valid after the result is cleared. Row and column count
// from 0.
std::string Text(const Result& result, int row, int column)
{
    return {PQgetvalue(result.get(), row, column), static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
}

class PostgresStore final : public IStore {
public:
    PostgresStore(const std::string& connection, int connections)
        : _connection(connection)
    {
        // At least one connection is opened even for a count of 0 or less, because the schema
        // needs one and an empty pool would make each Lease wait forever. If one cannot be opened,
        // construction fails.
        for (int i = 0; i < std::max(connections, 1); ++i) {
            _idle.push_back(Open());
        }
        PGconn* first = _idle.front().get();
        // Two servers starting together on one database both make the tables; one waits for the other.
        Run(first, "SELECT pg_advisory_lock(7350)");
        // An advisory lock belongs to the session, not to a transaction, so a failed schema would
        // leave it held while the connection lives. It is released on the same connection before
        // the error goes on.
        try {
            Run(first, StoreSchema);
        } catch (const StoreError&) {
            Run(first, "SELECT pg_advisory_unlock(7350)");
            throw;
        }
        Run(first, "SELECT pg_advisory_unlock(7350)");
    }

    std::string FindOrCreateAccount(const std::string& provider, const std::string& subject) override
    {
        // An insert that meets an existing row does nothing, and the SELECT then reads whichever
        // row won, so two sign-ins racing for one new account get the same id. The statements run
        // outside a transaction block, so the second sees what another connection has just
        // committed. The id is a UUID of 36 characters less its 4 hyphens, which leaves 32 hex
        // digits.
        Lease lease(*this);
        Run(lease.Get(),
            "INSERT INTO accounts (provider, subject, user_id)"
            " VALUES ($1, $2, replace(gen_random_uuid()::text, '-', '')) ON CONFLICT DO NOTHING",
            {&provider, &subject});
        const Result found = Run(
            lease.Get(), "SELECT user_id FROM accounts WHERE provider = $1 AND subject = $2", {&provider, &subject});
        if (PQntuples(found.get()) != 1) {
            throw StoreError("PostgreSQL made no account");
        }
        return Text(found, 0, 0);
    }

    void AddSession(
        const std::string& sessionId, const std::string& userId, std::int64_t expiresAt, std::int64_t now) override
    {
        const std::string expires = std::to_string(expiresAt);
        const std::string ended = std::to_string(now);
        Lease lease(*this);
        // The user's expired sessions are cleared as a new one is added, so they do not pile up.
        // The bound is inclusive: with now at 1000, a session that expires at 1000 goes and one at
        // 1001 stays.
        Transaction transaction(lease.Get());
        Run(lease.Get(), "DELETE FROM sessions WHERE user_id = $1 AND expires_at <= $2::bigint", {&userId, &ended});
        Run(lease.Get(), "INSERT INTO sessions (session_id, user_id, expires_at) VALUES ($1, $2, $3::bigint)",
            {&sessionId, &userId, &expires});
        transaction.Commit();
    }

    // The row's existence is the whole test, and expires_at is not compared here. The user must
    // match too, so a session id paired with another user finds nothing.
    bool IsSessionLive(const std::string& sessionId, const std::string& userId) override
    {
        Lease lease(*this);
        const Result found =
            Run(lease.Get(), "SELECT 1 FROM sessions WHERE session_id = $1 AND user_id = $2", {&sessionId, &userId});
        return PQntuples(found.get()) > 0;
    }

    bool ExtendSession(const std::string& sessionId, const std::string& userId, std::int64_t expiresAt) override
    {
        const std::string expires = std::to_string(expiresAt);
        Lease lease(*this);
        const Result updated =
            Run(lease.Get(), "UPDATE sessions SET expires_at = $3::bigint WHERE session_id = $1 AND user_id = $2",
                {&sessionId, &userId, &expires});
        // libpq gives the number of affected rows as text. "0" means that no such session exists
        // for this user, for instance after a logout, and nothing is created in its place.
        return std::string_view(PQcmdTuples(updated.get())) != "0";
    }

    bool RevokeSession(const std::string& sessionId) override
    {
        Lease lease(*this);
        const Result removed = Run(lease.Get(), "DELETE FROM sessions WHERE session_id = $1", {&sessionId});
        return std::string_view(PQcmdTuples(removed.get())) != "0";
    }

    // Stores all the objects or none, and returns one ack for each in the order given. A new
    // object gets version 1 and each later write adds 1. A key listed twice in one call is written
    // twice: if new, it is acknowledged as 1 and then 2, and the later value stays.
    std::vector<WriteAck> Write(const std::string& userId, const std::vector<StoredObject>& objects) override
    {
        Lease lease(*this);
        Transaction transaction(lease.Get());
        std::vector<WriteAck> acks;
        for (const StoredObject& object : objects) {
            const Result written = Run(lease.Get(),
                "INSERT INTO objects (user_id, collection, object_key, value, version) VALUES ($1, $2, $3, $4, 1)"
                " ON CONFLICT (user_id, collection, object_key)"
                " DO UPDATE SET value = excluded.value, version = objects.version + 1 RETURNING version",
                {&userId, &object.collection, &object.key, &object.value});
            acks.push_back(
                {.collection = object.collection, .key = object.key, .version = std::stoll(Text(written, 0, 0))});
        }
        transaction.Commit();
        return acks;
    }

    // Objects that do not exist are left out, so the result can be shorter than the request;
    // callers must match by collection and key, not by position. Each object is read by a
    // statement of its own, without a common snapshot.
    std::vector<StoredObject> Read(const std::string& userId, const std::vector<ObjectId>& ids) override
    {
        Lease lease(*this);
        std::vector<StoredObject> found;
        for (const ObjectId& id : ids) {
            const Result row = Run(lease.Get(),
                "SELECT value, version FROM objects WHERE user_id = $1 AND collection = $2 AND object_key = $3",
                {&userId, &id.collection, &id.key});
            if (PQntuples(row.get()) > 0) {
                found.push_back({.collection = id.collection,
                    .key = id.key,
                    .userId = userId,
                    .value = Text(row, 0, 0),
                    .version = std::stoll(Text(row, 0, 1))});
            }
        }
        return found;
    }

    // An object that does not exist is no error: its DELETE simply matches no row.
    void Delete(const std::string& userId, const std::vector<ObjectId>& ids) override
    {
        Lease lease(*this);
        Transaction transaction(lease.Get());
        for (const ObjectId& id : ids) {
            Run(lease.Get(), "DELETE FROM objects WHERE user_id = $1 AND collection = $2 AND object_key = $3",
                {&userId, &id.collection, &id.key});
        }
        transaction.Commit();
    }

private:
    Connection Open() const
    {
        // A failed attempt still yields a connection object that holds the message and must be
        // finished, so it is owned before its status is checked.
        Connection connection(PQconnectdb(_connection.c_str()), PQfinish);
        if (PQstatus(connection.get()) != CONNECTION_OK) {
            // libpq's message names the host and the failure, never the password.
            throw StoreError(fmt::format("PostgreSQL could not connect: {}", PQerrorMessage(connection.get())));
        }
        // The schema's "already exists" notices are no news.
        PQsetNoticeProcessor(
            connection.get(), [](void*, const char*) {}, nullptr);
        return connection;
    }

    /// One idle connection, lent to a call and given back after it, or replaced if the call broke it.
    class Lease {
    public:
        explicit Lease(PostgresStore& store)
            : _store(store)
            , _connection(nullptr, PQfinish)
        {
            // Waits without a time limit until a connection is idle. The predicate is tested under
            // the mutex, so a connection returned just before the wait is not missed. A call must
            // not take a second Lease while it holds one, or a pool of one connection would wait
            // on itself.
            std::unique_lock lock(_store._mutex);
            _store._returned.wait(lock, [this] { return !_store._idle.empty(); });
            _connection = std::move(_store._idle.back());
            _store._idle.pop_back();
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease()
        {
            // Reconnecting can take long, so it happens before the mutex is taken and other calls
            // go on meanwhile. A connection that stays broken is returned as well, which keeps the
            // pool at its size; the next call on it throws and tries the reset again.
            if (PQstatus(_connection.get()) != CONNECTION_OK) {
                PQreset(_connection.get());
            }
            {
                const std::lock_guard lock(_store._mutex);
                _store._idle.push_back(std::move(_connection));
            }
            _store._returned.notify_one();
        }
        [[nodiscard]] PGconn* Get() const { return _connection.get(); }

    private:
        PostgresStore& _store;
        Connection _connection;
    };

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(PGconn* connection)
            : _connection(connection)
        {
            Run(_connection, "BEGIN");
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction()
        {
            if (!_committed) {
                // Uses PQexec directly because Run throws, and a destructor may be running while
                // another exception unwinds.
                PQclear(PQexec(_connection, "ROLLBACK"));
            }
        }
        void Commit()
        {
            Run(_connection, "COMMIT");
            // Set only after COMMIT succeeds, so a COMMIT that throws is still followed by a
            // rollback.
            _committed = true;
        }

    private:
        PGconn* _connection;
        bool _committed = false;
    };

    std::string _connection;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<Connection> _idle;
};

}

std::unique_ptr<IStore> OpenPostgresStore(const std::string& connection, int connections)
{
    return std::make_unique<PostgresStore>(connection, connections);
}

}
