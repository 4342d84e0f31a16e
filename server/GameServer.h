#pragma once

#include "server/Store.h"
#include "server/Tokens.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Dustreach::Server {

inline constexpr int DefaultPort = 7350;

struct ServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = DefaultPort;
    std::string certificateFile;
    std::string privateKeyFile;
    /// What a client must give to sign in; the server does not start without one.
    std::string serverKey;
    /// A client renews its tokens only when it starts, and refuses to send one that has expired: an access token must
    /// outlast any run of the game, or its cloud save stops in mid-play. A long one is no wider door, since every
    /// request asks whether the token's session still lives, and a logout ends it.
    std::chrono::seconds accessLifetime = std::chrono::days(7);
    std::chrono::seconds refreshLifetime = std::chrono::days(30);
    /// A longer request body is answered 413.
    std::size_t maxBodyBytes = 1024 * 1024;
    /// Objects in one storage call.
    std::size_t maxObjects = 100;
    /// Bytes of a collection or key.
    std::size_t maxNameBytes = 128;
    int threads = 16;
};

/// Seconds since the Unix epoch.
using ServerClock = std::function<std::int64_t()>;
/// One line a request, and never a body, a header or a secret.
using ServerLog = std::function<void(const std::string&)>;

/// The cloud save's game server over HTTPS: accounts, sessions and each player's storage objects.
class GameServer {
public:
    GameServer(ServerOptions options, std::unique_ptr<IStore> store, std::string tokenSecret, ServerLog log = {},
        ServerClock clock = {});
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    /// Binds and serves on a thread of its own. False, with the reason logged, when it cannot.
    bool Start();
    /// Serves on the calling thread until Stop().
    bool Run();
    void Stop();
    [[nodiscard]] int Port() const { return _port; }

private:
    bool Bind();
    void Route();

    ServerOptions _options;
    std::unique_ptr<IStore> _store;
    TokenSigner _signer;
    ServerLog _log;
    ServerClock _clock;
    std::unique_ptr<httplib::SSLServer> _http;
    int _port = 0;
    std::thread _thread;
};

}
