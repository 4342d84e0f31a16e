#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Dustreach::Server {

struct StoredObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    long long version = 0;
};

struct ObjectId {
    std::string collection;
    std::string key;
};

struct WriteAck {
    std::string collection;
    std::string key;
    long long version = 0;
};

/// Where accounts, sessions and players' objects are kept. Every call is one transaction, and may come from any of
/// the server's threads at once. A failure of the database throws StoreError.
class IStore {
public:
    virtual ~IStore() = default;

    /// The user id of the account that the provider's subject names, made when there is none.
    virtual std::string FindOrCreateAccount(const std::string& provider, const std::string& subject) = 0;
    /// Also forgets the player's sessions that have ended by `now` (Unix seconds), so that they do not pile up.
    virtual void AddSession(
        const std::string& sessionId, const std::string& userId, std::int64_t expiresAt, std::int64_t now) = 0;
    [[nodiscard]] virtual bool IsSessionLive(const std::string& sessionId, const std::string& userId) = 0;
    /// Moves the end of the player's live session; false when it is not live.
    virtual bool ExtendSession(const std::string& sessionId, const std::string& userId, std::int64_t expiresAt) = 0;
    /// False when the session was not live.
    virtual bool RevokeSession(const std::string& sessionId) = 0;
    /// Each object is written whole over what was there.
    virtual std::vector<WriteAck> Write(const std::string& userId, const std::vector<StoredObject>& objects) = 0;
    /// The objects found, in the order asked; a missing one is left out.
    virtual std::vector<StoredObject> Read(const std::string& userId, const std::vector<ObjectId>& ids) = 0;
    virtual void Delete(const std::string& userId, const std::vector<ObjectId>& ids) = 0;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SQLite in a file of the server's data folder.
std::unique_ptr<IStore> OpenSqliteStore(const std::string& file);
/// PostgreSQL by a libpq connection string, with up to `connections` open at once.
std::unique_ptr<IStore> OpenPostgresStore(const std::string& connection, int connections);

}
