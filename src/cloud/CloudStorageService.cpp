/*
 * Stores, fetches and deletes a player's objects through the game server client, for the one
 * session given at construction. ValidateSession guards each server call, and the outcome, good or
 * bad, goes to the caller's result, which must live until the routine has finished. The
 * single-object forms wrap their argument in a list and hand over to the list forms, where the
 * check and the logging happen.
 */
#include "cloud/CloudStorageService.h"

namespace Varnek::Nimbrel::Storage {

namespace {

constexpr std::string_view SessionFailureText = "Unexpected session state. Session or refresh token expired.";

template <class T>
void LogFailure(const Response<T>& result)
{
    if (result.Failed()) {
        Log::Error("{}: {}", result.Exception()->TypeName(), result.Exception()->message);
    }
}

}

CloudStorageService::CloudStorageService(GameServerClient client, ServerSession session)
    : _client(std::move(client))
    , _session(std::move(session))
{
}

// A live refresh token does not make up for an expired session token: either one being expired is
// enough to refuse. The caller gets the failure unlogged.
std::optional<Failure> CloudStorageService::ValidateSession() const
{
    if (_session.IsExpired() || _session.IsRefreshExpired()) {
        return Failure{.kind = FailureKind::Session, .message = std::string(SessionFailureText)};
    }
    return std::nullopt;
}

Routine CloudStorageService::Save(StorageEntry entry, Response<std::vector<StorageObjectAck>>& result) const
{
    std::vector<StorageEntry> entries{std::move(entry)};
    co_await Save(std::move(entries), result);
}

Routine CloudStorageService::Save(
    std::vector<StorageEntry> entries, Response<std::vector<StorageObjectAck>>& result) const
{
    if (std::optional<Failure> failure = ValidateSession()) {
        result = std::move(*failure);
        co_return;
    }
    std::vector<StorageObjectWrite> objects;
    for (StorageEntry& entry : entries) {
        objects.push_back(
            {.collection = std::move(entry.collection), .key = std::move(entry.key), .value = std::move(entry.data)});
    }
    co_await _client.WriteStorageObjects(_session, std::move(objects), result);
    LogFailure(result);
}

Routine CloudStorageService::LoadText(std::string key, std::string collection, Response<std::string>& result) const
{
    if (std::optional<Failure> failure = ValidateSession()) {
        result = std::move(*failure);
        co_return;
    }
    // Key and collection are copied and not moved, because the not-found message below still needs
    // them.
    std::vector<StorageObjectId> ids{{.collection = collection, .key = key, .userId = _session.userId}};
    Response<std::vector<StorageObject>> found;
    co_await _client.ReadStorageObjects(_session, std::move(ids), found);
    LogFailure(found);
    if (found.Failed()) {
        result = *found.Exception();
    } else if (found.Payload().empty()) {
        // The call itself succeeded here, so LogFailure had nothing to log. The kind lets callers
        // tell an object that was never saved from a real failure.
        result = Failure{.kind = FailureKind::NotFound,
            .message = fmt::format("No storage objects found for key: {} in collection: {}.", key, collection)};
    } else {
        result = found.Payload().front().value;
    }
}

// For Load, when the text does not parse. Only the key is logged, not the value.
Failure CloudStorageService::JsonReadFailure(std::string_view key)
{
    Failure failure{.kind = FailureKind::JsonRead, .message = fmt::format("The value of {} is not JSON", key)};
    Log::Error("{}: {}", failure.TypeName(), failure.message);
    return failure;
}

Routine CloudStorageService::Delete(StorageObjectId id, Response<>& result) const
{
    std::vector<StorageObjectId> ids{std::move(id)};
    co_await Delete(std::move(ids), result);
}

Routine CloudStorageService::Delete(std::vector<StorageObjectId> ids, Response<>& result) const
{
    if (std::optional<Failure> failure = ValidateSession()) {
        result = std::move(*failure);
        co_return;
    }
    for (StorageObjectId& id : ids) {
        id.userId = _session.userId;
    }
    co_await _client.DeleteStorageObjects(_session, std::move(ids), result);
    LogFailure(result);
}

}
