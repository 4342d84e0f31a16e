/*
 * Serves player sign-in, sessions and stored objects as JSON over HTTPS. Bind makes the httplib
 * server, applies the settings, registers the routes and takes the port; Start then listens on a
 * thread of its own, Run on the caller's. A request passes through the wrapper in Route, which
 * turns the Json that a route returns into a 200 and what it throws into an error answer. Sign-in
 * trades the server key and an identity for an access and a refresh token, and the storage routes
 * take the access token while the store holds its session live. Routes run on the library's pool
 * of threads, so the store, signer, log and clock can be used by several requests at once.
 */
#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace Dustreach::Server {

namespace {

using Json = nlohmann::json;

constexpr std::string_view BearerPrefix = "Bearer ";
constexpr int KeepAliveRequests = 1000;
// The system may cap this at a lower limit of its own.
constexpr int ListenBacklog = 1024;

/// A request the server refuses, with the status and the reason that the client is told.
struct Refusal {
    int status;
    std::string reason;
};

// Only builds the refusal: the caller must throw it, or the request goes on.
Refusal BadRequest(std::string reason)
{
    return {400, std::move(reason)};
}

void Answer(httplib::Response& response, int status, const Json& body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// Parsing without exceptions yields a discarded value for malformed text, so the client gets a 400
// and not the 500 of an unexpected exception. Valid JSON that is no object, such as `[]`, is
// refused too.
Json ParseBody(const httplib::Request& request)
{
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        throw BadRequest("the body is not a JSON object");
    }
    return body;
}

std::string TextMember(const Json& object, const char* name)
{
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string() || member->get_ref<const std::string&>().empty()) {
        throw BadRequest(fmt::format("\"{}\" must be a text that is not empty", name));
    }
    return member->get<std::string>();
}

// The result refers into `object`, which must outlive it. The limit is inclusive, and an empty
// list passes.
const Json& ListMember(const Json& object, const char* name, std::size_t limit)
{
    const auto member = object.find(name);
    if (member == object.end() || !member->is_array()) {
        throw BadRequest(fmt::format("\"{}\" must be a list", name));
    }
    if (member->size() > limit) {
        throw BadRequest(fmt::format("\"{}\" may hold at most {} entries", name, limit));
    }
    return *member;
}

}

// A null log or clock is replaced here, so the rest of the class calls both without a check.
GameServer::GameServer(
    ServerOptions options, std::unique_ptr<IStore> store, std::string tokenSecret, ServerLog log, ServerClock clock)
    : _options(std::move(options))
    , _store(std::move(store))
    , _signer(std::move(tokenSecret))
    , _log(log ? std::move(log) : [](const std::string&) {})
    , _clock(clock ? std::move(clock) : [] {
        // The lifetimes' counts are added to this number as they are, so a clock passed in must
        // count in the same unit.
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    })
{
}

// The routes hold `this`, and destroying a thread that is still joinable ends the process, so the
// listening has to end before the members go.
GameServer::~GameServer()
{
    Stop();
}

// Binds on the caller's thread, so that a failure can be returned, and comes back only once the
// server is running: httplib's stop acts on a running server, and a Stop that came too early could
// leave the join waiting.
bool GameServer::Start()
{
    if (!Bind()) {
        return false;
    }
    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) {
        std::this_thread::yield();
    }
    return true;
}

// Blocks until the server stops, which takes a Stop from another thread. When Bind fails it
// returns false without listening.
bool GameServer::Run()
{
    return Bind() && _http->listen_after_bind();
}

// Does nothing before Bind or when called again. The stop must come before the join, since the
// thread ends only when listening does.
void GameServer::Stop()
{
    if (_http) {
        _http->stop();
    }
    if (_thread.joinable()) {
        _thread.join();
    }
}

bool GameServer::Bind()
{
    // An empty key would let anyone in who gives an empty one.
    if (_options.serverKey.empty()) {
        _log("No server key is set");
        return false;
    }
    _http = std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(), _options.privateKeyFile.c_str());
    // The constructor does not throw over files it cannot use. The check has to come before the
    // TLS context is touched below.
    if (!_http->is_valid()) {
        _log(fmt::format("The certificate {} or its private key {} cannot be used", _options.certificateFile,
            _options.privateKeyFile));
        return false;
    }
    SSL_CTX_set_min_proto_version(_http->ssl_context(), TLS1_2_VERSION);
    // A count of zero or less becomes one, as a pool without workers would answer nobody. The
    // library takes ownership of the pool that the factory returns.
    const int threads = std::max(_options.threads, 1);
    _http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    _http->set_payload_max_length(_options.maxBodyBytes);
    _http->set_keep_alive_max_count(KeepAliveRequests);
    // Without it, an answer's last segment waits for the client's delayed acknowledgement.
    _http->set_tcp_nodelay(true);
    _http->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        _log(fmt::format("{} {} {}", request.method, request.path, response.status));
    });
    // Gives a body to errors that the library raises itself: an unknown path answers 404 with
    // `{"error": "status 404"}`. A refusal from a route already has its body and is left alone.
    _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            Answer(response, response.status, {{"error", fmt::format("status {}", response.status)}});
        }
    });
    Route();
    // The library listens with a backlog of five, so a crowd of players connecting at once would wait a second for
    // their retries; listening again on the bound socket takes a longer one.
    int listening = -1;
    // This replaces the library's own socket options, so address reuse must be set here for a
    // restart to get its port back at once. The bind calls below run it while `listening` is still
    // in scope; nothing may bind this server again after Bind returns.
    _http->set_socket_options([&listening](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listening = socket;
    });
    // Port 0 lets the system choose a free port, and `_port` then holds the chosen one. Both
    // branches leave -1 on failure.
    if (_options.port == 0) {
        _port = _http->bind_to_any_port(_options.host);
    } else {
        _port = _http->bind_to_port(_options.host, _options.port) ? _options.port : -1;
    }
    if (_port < 0) {
        _log(fmt::format("Cannot listen on {}:{}", _options.host, _options.port));
        return false;
    }
    ::listen(listening, ListenBacklog);
    return true;
}

void GameServer::Route()
{
    // Each route throws a Refusal for what the client got wrong; the store's failures are the server's own.
    const auto handle = [this](auto route) {
        // The handlers outlive Route, so `route` and the helper lambdas below are captured by
        // value; a reference to one would dangle once Route returns.
        return [this, route](const httplib::Request& request, httplib::Response& response) {
            try {
                Answer(response, 200, route(request));
            } catch (const Refusal& refusal) {
                Answer(response, refusal.status, {{"error", refusal.reason}});
            } catch (const StoreError& error) {
                // The detail goes to the log alone, and the client learns only that the store
                // failed.
                _log(error.what());
                Answer(response, 500, {{"error", "the store failed"}});
            } catch (const std::exception& error) {
                _log(fmt::format("A request failed: {}", error.what()));
                Answer(response, 500, {{"error", "the server failed"}});
            }
        };
    };

    const auto now = [this] { return _clock(); };

    const auto checkServerKey = [this](const Json& body) {
        const auto key = body.find("serverKey");
        // The type is checked before `get_ref`, which throws on anything but a string and would
        // turn a 401 into a 500.
        if (key == body.end() || !key->is_string()
            || !EqualInConstantTime(key->get_ref<const std::string&>(), _options.serverKey)) {
            throw Refusal{401, "wrong server key"};
        }
    };

    // A session's tokens as of now: the session ends with its refresh token, unless refreshed or logged out first.
    const auto tokens = [this, now](const std::string& userId, const std::string& sessionId) {
        const std::int64_t issued = now();
        const TokenClaims access{.kind = TokenKind::Access,
            .userId = userId,
            .sessionId = sessionId,
            .expiresAt = issued + _options.accessLifetime.count()};
        TokenClaims refresh = access;
        refresh.kind = TokenKind::Refresh;
        // A refresh token never expires before its access token: with lifetimes of 3600 for access
        // and 600 for refresh, both end at `issued` + 3600.
        refresh.expiresAt = issued + std::max(_options.refreshLifetime, _options.accessLifetime).count();
        return std::pair{refresh.expiresAt,
            Json{{"userId", userId}, {"accessToken", _signer.Issue(access)}, {"refreshToken", _signer.Issue(refresh)}}};
    };

    // The tokens leave only after the store has the session; if AddSession throws, the client gets
    // a 500 and no tokens.
    const auto newSession = [this, now, tokens](const std::string& userId) {
        const std::string sessionId = RandomHex(16);
        auto [expiresAt, session] = tokens(userId, sessionId);
        _store->AddSession(sessionId, userId, expiresAt, now());
        return session;
    };

    const auto authorize = [this, now](const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        // A missing header reads as empty text and fails the prefix test; `Bearer abc` passes
        // `abc` on to Verify.
        const std::optional<TokenClaims> claims = header.starts_with(BearerPrefix)
            ? _signer.Verify(std::string_view(header).substr(BearerPrefix.size()), TokenKind::Access, now())
            : std::nullopt;
        // A good signature is not enough: the store is asked on each call, so an ended session is
        // refused before its access token expires.
        if (!claims || !_store->IsSessionLive(claims->sessionId, claims->userId)) {
            throw Refusal{401, "the session is not valid"};
        }
        return *claims;
    };

    const auto objectName = [this](const Json& entry, const char* name) {
        std::string text = TextMember(entry, name);
        if (text.size() > _options.maxNameBytes) {
            throw BadRequest(fmt::format("\"{}\" may be at most {} bytes", name, _options.maxNameBytes));
        }
        // Without the cast, where char is signed, a UTF-8 byte such as 0xC3 would be -61, below
        // 0x20, and names with accents would be refused.
        if (std::ranges::any_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x20; })) {
            throw BadRequest(fmt::format("\"{}\" may hold no control characters", name));
        }
        return text;
    };

    // Names another player's object when it names an owner at all.
    const auto objectIds = [this, objectName](const Json& body, const TokenClaims& claims) {
        std::vector<ObjectId> ids;
        for (const Json& entry : ListMember(body, "ids", _options.maxObjects)) {
            if (!entry.is_object()) {
                throw BadRequest("each id must be an object");
            }
            const auto owner = entry.find("userId");
            if (owner != entry.end()
                && (!owner->is_string() || owner->get_ref<const std::string&>() != claims.userId)) {
                throw Refusal{403, "a session reaches only its own player's objects"};
            }
            ids.push_back({.collection = objectName(entry, "collection"), .key = objectName(entry, "key")});
        }
        return ids;
    };

    _http->Post("/v1/authenticate", handle([this, checkServerKey, newSession](const httplib::Request& request) {
        const Json body = ParseBody(request);
        checkServerKey(body);
        const bool byGames = body.contains("gamesToken");
        // Equal means both or neither: with both members it is true == true, with none false ==
        // false, and each is refused.
        if (byGames == body.contains("deviceId")) {
            throw BadRequest("give either \"gamesToken\" or \"deviceId\"");
        }
        const std::string subject = TextMember(body, byGames ? "gamesToken" : "deviceId");
        // Only a digest of what identifies a player is kept, so the store holds nothing that signs one in.
        return newSession(_store->FindOrCreateAccount(byGames ? "games" : "device", Sha256Hex(subject)));
    }));

    _http->Post("/v1/session/refresh", handle([this, checkServerKey, tokens, now](const httplib::Request& request) {
        const Json body = ParseBody(request);
        checkServerKey(body);
        const std::optional<TokenClaims> claims =
            _signer.Verify(TextMember(body, "refreshToken"), TokenKind::Refresh, now());
        if (!claims) {
            throw Refusal{401, "the refresh token is not valid"};
        }
        // The session lives on with new tokens, and the old ones stay good until they expire: an answer lost on the
        // way, or a client that ended before it kept the new ones, must not sign the player out.
        auto [expiresAt, session] = tokens(claims->userId, claims->sessionId);
        // If the store does not extend the session, the new tokens are dropped unsent, with the
        // same answer as for a bad token.
        if (!_store->ExtendSession(claims->sessionId, claims->userId, expiresAt)) {
            throw Refusal{401, "the refresh token is not valid"};
        }
        return session;
    }));

    // The session comes from the access token and the body is not read, so a client can end only
    // the session it is using.
    _http->Post("/v1/session/logout", handle([this, authorize](const httplib::Request& request) {
        _store->RevokeSession(authorize(request).sessionId);
        return Json::object();
    }));

    _http->Post("/v1/storage/write", handle([this, authorize, objectName](const httplib::Request& request) {
        const TokenClaims claims = authorize(request);
        const Json body = ParseBody(request);
        std::vector<StoredObject> objects;
        // The whole list is checked before the store is called, so one bad entry refuses the
        // request and nothing is written.
        for (const Json& entry : ListMember(body, "objects", _options.maxObjects)) {
            if (!entry.is_object()) {
                throw BadRequest("each object must be an object");
            }
            StoredObject object{.collection = objectName(entry, "collection"),
                .key = objectName(entry, "key"),
                .value = TextMember(entry, "value")};
            // The value is JSON carried inside a string: `"{\"a\":1}"` passes and is stored as
            // that text, while `"abc"` is refused.
            if (!Json::accept(object.value)) {
                throw BadRequest("\"value\" must be a JSON text");
            }
            objects.push_back(std::move(object));
        }
        Json acks = Json::array();
        for (const WriteAck& ack : _store->Write(claims.userId, objects)) {
            acks.push_back({{"collection", ack.collection}, {"key", ack.key}, {"userId", claims.userId},
                {"version", ack.version}});
        }
        return Json{{"acks", acks}};
    }));

    _http->Post("/v1/storage/read", handle([this, authorize, objectIds](const httplib::Request& request) {
        const TokenClaims claims = authorize(request);
        const std::vector<ObjectId> ids = objectIds(ParseBody(request), claims);
        Json objects = Json::array();
        for (const StoredObject& object : _store->Read(claims.userId, ids)) {
            objects.push_back({{"collection", object.collection}, {"key", object.key}, {"userId", object.userId},
                {"value", object.value}, {"version", object.version}});
        }
        return Json{{"objects", objects}};
    }));

    // The answer is the same empty object whatever was deleted; only a refusal or an exception
    // changes it.
    _http->Post("/v1/storage/delete", handle([this, authorize, objectIds](const httplib::Request& request) {
        const TokenClaims claims = authorize(request);
        _store->Delete(claims.userId, objectIds(ParseBody(request), claims));
        return Json::object();
    }));
}

}
