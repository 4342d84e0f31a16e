#pragma once

#include "server/GameServer.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

enum class StoreKind { Sqlite, Postgres };

/// The connection string of the PostgreSQL database that tests may fill, from DUSTREACH_TEST_POSTGRES; none when unset.
std::optional<std::string> TestPostgresConnection();

/// The real game server on 127.0.0.1, on a free port, with a self-signed certificate for that address and a clock that
/// the test moves.
/// The server key that the game ships with, and so a test server's.
[[nodiscard]] std::string ShippedServerKey();

class RunningGameServer {
public:
    /// Skip the test when this is not empty: it says why the store cannot be had. Under CI, where every store must be
    /// there, it also fails the test.
    static std::string WhyUnavailable(StoreKind kind);

    explicit RunningGameServer(StoreKind kind, Dustreach::Server::ServerOptions options = {});
    ~RunningGameServer();

    [[nodiscard]] int Port() const { return _options.port; }
    [[nodiscard]] std::string CertificateFile() const { return (_folder.Path() / "certificate.pem").string(); }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return _folder.Path(); }
    [[nodiscard]] const std::string& Secret() const { return _secret; }
    [[nodiscard]] std::vector<std::string> Log() const;

    void AdvanceClock(std::chrono::seconds seconds) { _now += seconds.count(); }
    /// Stops answering at once, as a server that was killed would: what it had not answered is lost.
    void Kill();
    /// Starts again on the same port, over the same store and secret.
    void Restart();
    /// Until `ReleaseAnswers`, each request waits inside the server before it is answered, as behind a slow link.
    void HoldAnswers();
    /// Answers the requests that come from now on, while those that wait go on waiting until `ReleaseAnswers`.
    void AnswerLaterRequests();
    void ReleaseAnswers();
    /// How many requests wait to be answered.
    [[nodiscard]] int HeldRequests();
    [[nodiscard]] std::int64_t Now() const { return _now; }

private:
    void Start();

    StoreKind _kind;
    Dustreach::Server::ServerOptions _options;
    TemporaryFolder _folder;
    std::string _secret;
    std::atomic<std::int64_t> _now;
    std::mutex _holdMutex;
    std::condition_variable _released;
    bool _isHolding = false;
    /// A request waits while it came in the round that is held.
    int _round = 0;
    int _heldRound = 0;
    int _heldRequests = 0;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::unique_ptr<Dustreach::Server::GameServer> _server;
};
