#pragma once

namespace Dustreach::Server {

/// The tables of both stores, in SQL that SQLite and PostgreSQL read alike.
inline constexpr const char* StoreSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        provider TEXT NOT NULL, subject TEXT NOT NULL, user_id TEXT NOT NULL UNIQUE, PRIMARY KEY (provider, subject));
    CREATE TABLE IF NOT EXISTS sessions (session_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_at BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
    CREATE TABLE IF NOT EXISTS objects (
        user_id TEXT NOT NULL, collection TEXT NOT NULL, object_key TEXT NOT NULL, value TEXT NOT NULL,
        version BIGINT NOT NULL, PRIMARY KEY (user_id, collection, object_key));
)";

}
