/*
 * Turns each call to the game server into one request with a JSON body and its answer into a
 * Response. A public call builds its request from the settings, hands it to Post, and then either
 * converts the JSON payload or passes Post's failure on. Post waits frame by frame for the
 * transfer and leaves the parsing to ReadJson, so neither the network nor a large answer holds up
 * a frame. The client keeps no session of its own: callers pass one in and store the one they get
 * back.
 */
#include "cloud/GameServerClient.h"

#include "engine/core/BackgroundWork.h"

namespace Varnek::Nimbrel {

// The result is written through a reference after some frames have passed, so the caller must keep
// it alive until the routine ends. The same holds for the result of each routine below.
Routine ReadJson(std::string text, std::optional<Json>& json)
{
    // The text moves into the task, so the parse on the other thread doesn't depend on this
    // routine's parameter.
    BackgroundWork<std::optional<Json>> reading([text = std::move(text)] { return Json::Parse(text); });
    while (!reading.IsDone()) {
        co_await NextFrame();
    }
    json = std::move(reading.Result());
}

namespace {

using Utility::Responses::FailureKind;

/// Sends one request and reads its answer as a JSON object; the request must have been made before the first wait.
Routine Post(HttpRequest request, bool hasServer, Response<Json>& result)
{
    // Checked before the transfer is made, so without a host nothing is sent, although the caller
    // has already built a request.
    if (!hasServer) {
        result = Failure{.kind = FailureKind::HttpRequest, .message = "No game server is set"};
        co_return;
    }
    const HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    // This refers into the transfer, which lives as long as the routine, so it stays valid while
    // ReadJson is awaited.
    const HttpResponse& response = transfer.Response();
    // Integer division groups the statuses: 200 to 299 give 2, while 304 gives 3. Succeeded must
    // hold as well, because an answer can break off after a good status.
    if (response.status / 100 == 2 && response.Succeeded()) {
        std::optional<Json> body;
        co_await ReadJson(response.body, body);
        // A failure made here carries a status such as 200, so callers must go by Failed and not
        // by the status.
        result = body && body->IsObject() ? Response<Json>(std::move(*body))
                                          : Failure{.kind = FailureKind::ServerError,
                                              .status = response.status,
                                              .message = "The game server's answer is not a JSON object"};
    } else if (response.status / 100 != 2 && response.status != 0) {
        // Reached for a status such as 404 or 500; 0 goes to the last branch, as no status came.
        // The body is not read, so the message names the number only.
        result = Failure{.kind = FailureKind::ServerError,
            .status = response.status,
            .message = fmt::format("The game server answered {}", response.status)};
    } else {
        // Also an answer cut off after its status: what the server meant to say never came.
        result = Failure{.kind = response.timedOut ? FailureKind::Cancelled : FailureKind::HttpRequest,
            .message = fmt::format("The game server did not answer: {}", response.error)};
    }
}

// Passes a failure on unchanged, and otherwise builds a session from the two tokens in the
// payload. Restore also refuses two tokens of different users, so a successful answer can still
// end as a failure.
Response<ServerSession> ReadSession(const Response<Json>& answer)
{
    if (answer.Failed()) {
        return *answer.Exception();
    }
    const Json& body = answer.Payload();
    std::optional<ServerSession> session =
        ServerSession::Restore(body["accessToken"].AsString(), body["refreshToken"].AsString());
    if (!session) {
        // The payload no longer knows its exact status, so 200 stands for any successful one, even
        // if the server answered 201.
        return Failure{.kind = FailureKind::ServerError, .status = 200, .message = "The game server gave no session"};
    }
    return *session;
}

// Builds the body that reading and deleting share, such as {"ids":[{"collection":"a","key":"b"}]}.
// An empty user id is left out instead of being sent as an empty string, and an empty list still
// gives an "ids" array.
Json IdsToJson(const std::vector<StorageObjectId>& ids)
{
    Json list = Json::MakeArray();
    for (const StorageObjectId& id : ids) {
        Json entry = Json::MakeObject().Set("collection", id.collection).Set("key", id.key);
        if (!id.userId.empty()) {
            entry.Set("userId", id.userId);
        }
        list.Add(std::move(entry));
    }
    return Json::MakeObject().Set("ids", std::move(list));
}

}

void GameServerSettings::Describe(Fields& fields)
{
    fields.Optional("host", host);
    fields.Optional("port", port).AtLeast(1).AtMost(65535);
    fields.Optional("serverKey", serverKey);
    fields.Optional("certificate", certificate);
    fields.Optional("requestTimeoutSeconds", requestTimeoutSeconds).AtLeast(0.1).AtMost(120.0);
}

GameServerClient::GameServerClient(GameServerSettings settings)
    : _settings(std::move(settings))
{
}

// Builds the request without sending it. An empty bearer token is what the calls pass that
// identify themselves in the body instead.
HttpRequest GameServerClient::Request(std::string_view path, const Json& body, std::string bearerToken) const
{
    // The setting is in fractional seconds and is rounded up to whole milliseconds below: 10 gives
    // 10000, and 1.0004 gives 1001 rather than a shorter wait.
    const std::chrono::duration<float> timeout(_settings.requestTimeoutSeconds);
    // A numeric IPv6 address needs its brackets in an address.
    const bool bracket = _settings.host.find(':') != std::string::npos && !_settings.host.starts_with('[');
    return {.url = fmt::format("{}://{}{}{}:{}{}", Scheme, bracket ? "[" : "", _settings.host, bracket ? "]" : "",
                _settings.port, path),
        .contentType = "application/json",
        .body = body.ToString(),
        .bearerToken = std::move(bearerToken),
        .timeout = std::chrono::ceil<std::chrono::milliseconds>(timeout),
        .certificateFile = _settings.certificate};
}

Routine GameServerClient::AuthenticateGames(std::string token, Response<ServerSession>& result) const
{
    co_await Authenticate("gamesToken", std::move(token), result);
}

Routine GameServerClient::AuthenticateDevice(std::string deviceId, Response<ServerSession>& result) const
{
    co_await Authenticate("deviceId", std::move(deviceId), result);
}

// The member name is all that tells the two sign-ins apart. There is no session yet, so the server
// key goes into the body and no bearer token is given.
Routine GameServerClient::Authenticate(std::string member, std::string identity, Response<ServerSession>& result) const
{
    Response<Json> answer;
    HttpRequest request =
        Request("/v1/authenticate", Json::MakeObject().Set("serverKey", _settings.serverKey).Set(member, identity), "");
    co_await Post(std::move(request), HasServer(), answer);
    result = ReadSession(answer);
}

// Identifies itself by the refresh token in the body, not by the auth token, so it also serves a
// session whose auth token has expired. The session passed in is not changed; the caller must
// replace it with the result.
Routine GameServerClient::SessionRefresh(ServerSession session, Response<ServerSession>& result) const
{
    Response<Json> answer;
    HttpRequest request = Request("/v1/session/refresh",
        Json::MakeObject().Set("serverKey", _settings.serverKey).Set("refreshToken", session.refreshToken), "");
    co_await Post(std::move(request), HasServer(), answer);
    result = ReadSession(answer);
}

// The answer's content is ignored, but Post still needs a JSON object, so a 200 with any other
// body counts as a failure.
Routine GameServerClient::SessionLogout(ServerSession session, Response<>& result) const
{
    Response<Json> answer;
    HttpRequest request = Request("/v1/session/logout", Json::MakeObject(), session.authToken);
    co_await Post(std::move(request), HasServer(), answer);
    // No exception becomes an empty optional, which is how a Response without payload says that it
    // succeeded.
    result = answer.Exception();
}

Routine GameServerClient::WriteStorageObjects(ServerSession session, std::vector<StorageObjectWrite> objects,
    Response<std::vector<StorageObjectAck>>& result) const
{
    Json list = Json::MakeArray();
    for (const StorageObjectWrite& object : objects) {
        // The value is handed over as the string it is, without being parsed here.
        list.Add(
            Json::MakeObject().Set("collection", object.collection).Set("key", object.key).Set("value", object.value));
    }
    Response<Json> answer;
    HttpRequest request =
        Request("/v1/storage/write", Json::MakeObject().Set("objects", std::move(list)), session.authToken);
    co_await Post(std::move(request), HasServer(), answer);
    if (answer.Failed()) {
        result = *answer.Exception();
        co_return;
    }
    std::vector<StorageObjectAck> acks;
    for (const Json& ack : answer.Payload()["acks"].Items()) {
        acks.push_back({.collection = ack["collection"].AsString(),
            .key = ack["key"].AsString(),
            .userId = ack["userId"].AsString(),
            .version = ack["version"].AsInteger()});
    }
    result = std::move(acks);
}

// The result follows the order of the answer, not that of the ids: when two of three objects
// exist, the vector has two elements, so match them by collection and key, never by index.
Routine GameServerClient::ReadStorageObjects(
    ServerSession session, std::vector<StorageObjectId> ids, Response<std::vector<StorageObject>>& result) const
{
    Response<Json> answer;
    HttpRequest request = Request("/v1/storage/read", IdsToJson(ids), session.authToken);
    co_await Post(std::move(request), HasServer(), answer);
    if (answer.Failed()) {
        result = *answer.Exception();
        co_return;
    }
    std::vector<StorageObject> objects;
    for (const Json& object : answer.Payload()["objects"].Items()) {
        objects.push_back({.collection = object["collection"].AsString(),
            .key = object["key"].AsString(),
            .userId = object["userId"].AsString(),
            .value = object["value"].AsString(),
            .version = object["version"].AsInteger()});
    }
    result = std::move(objects);
}

// Like the logout, it reports only whether the call failed, not which objects were there to
// delete.
Routine GameServerClient::DeleteStorageObjects(
    ServerSession session, std::vector<StorageObjectId> ids, Response<>& result) const
{
    Response<Json> answer;
    HttpRequest request = Request("/v1/storage/delete", IdsToJson(ids), session.authToken);
    co_await Post(std::move(request), HasServer(), answer);
    result = answer.Exception();
}

}
