#pragma once

#include "cloud/GameServerClient.h"

namespace Varnek::Nimbrel::Storage {

using Utility::Responses::FailureKind;

/// One object to save: its value `data` is a JSON text, saved whole.
struct StorageEntry {
    std::string key;
    std::string data;
    std::string collection;
};

/// Saves, loads and deletes the objects of one session's player. Every call checks the session first; none throws,
/// and every failure but an expired session or a missing object is also logged.
class CloudStorageService {
public:
    CloudStorageService(GameServerClient client, ServerSession session);

    [[nodiscard]] const ServerSession& Session() const { return _session; }

    Routine Save(StorageEntry entry, Response<std::vector<StorageObjectAck>>& result) const;
    /// In one call.
    Routine Save(std::vector<StorageEntry> entries, Response<std::vector<StorageObjectAck>>& result) const;
    /// The object's value read as T; the not-found failure when the player never saved it.
    template <class T>
    Routine Load(std::string key, std::string collection, Response<T>& result) const;
    /// The player's own object of that collection and key, whoever the id names.
    Routine Delete(StorageObjectId id, Response<>& result) const;
    Routine Delete(std::vector<StorageObjectId> ids, Response<>& result) const;

    /// The session failure when either token has expired.
    [[nodiscard]] std::optional<Failure> ValidateSession() const;

private:
    Routine LoadText(std::string key, std::string collection, Response<std::string>& result) const;
    static Failure JsonReadFailure(std::string_view key);

    GameServerClient _client;
    ServerSession _session;
};

template <class T>
Routine CloudStorageService::Load(std::string key, std::string collection, Response<T>& result) const
{
    Response<std::string> text;
    co_await LoadText(key, std::move(collection), text);
    if (text.Failed()) {
        result = *text.Exception();
        co_return;
    }
    std::optional<Json> json;
    co_await ReadJson(std::move(text.Payload()), json);
    if (!json) {
        result = JsonReadFailure(key);
        co_return;
    }
    T value{};
    if constexpr (std::same_as<T, Json>) {
        value = *json;
    } else {
        FromJson(*json, value);
    }
    result = std::move(value);
}

}
