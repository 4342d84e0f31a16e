/*
 * Runs the game server inside the test process, with its files in a temporary folder and its clock
 * in the test's hands. The clock callback is also the gate for holding answers: a request that
 * asks for the time can be kept waiting there on a condition variable. Options, folder, secret and
 * time outlive the server object, so a restart builds a new one from the same state.
 */
#include "support/RunningGameServer.h"

#include "server/SelfSignedCertificate.h"
#include "server/ServerSecret.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Dustreach::Server;

// Where the clock starts. It moves only through `AdvanceClock`, so time stands still between those
// calls.
constexpr std::int64_t StartUtc = 1893499200;
}

std::string ShippedServerKey()
{
    std::ifstream file(Engine::Application::ProgramFolder() / "content/settings/services.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<Engine::Json> settings = Engine::Json::Parse(text.str());
    if (!settings) {
        throw std::runtime_error("the game's services.json cannot be read");
    }
    return (*settings)["cloud"]["serverKey"].AsString();
}

std::optional<std::string> TestPostgresConnection()
{
    const char* connection = std::getenv("DUSTREACH_TEST_POSTGRES");
    // A variable that is set but empty counts as unset.
    return connection && *connection ? std::optional<std::string>(connection) : std::nullopt;
}

std::string RunningGameServer::WhyUnavailable(StoreKind kind)
{
    if (kind == StoreKind::Postgres && !TestPostgresConnection()) {
        const std::string why =
            "No PostgreSQL: set DUSTREACH_TEST_POSTGRES to a connection string (.ci/run starts a cluster and does)";
        // `FAIL()` returns from the function it stands in without a value, so it needs a void
        // lambda here.
        if (std::getenv("CI")) {
            // A fatal failure, so that the test's body does not run either.
            [&why] { FAIL() << why; }();
        }
        return why;
    }
    return "";
}

RunningGameServer::RunningGameServer(StoreKind kind, ServerOptions options)
    : _kind(kind)
    , _options(std::move(options))
    , _now(StartUtc)
{
    if (_options.serverKey.empty()) {
        _options.serverKey = ShippedServerKey();
    }
    MakeSelfSignedCertificate(_folder.Path());
    _options.host = "127.0.0.1";
    // Port 0 asks for a free port the first time. `Start` then stores the real one here, which is
    // how a restart gets the same port.
    _options.port = 0;
    _options.certificateFile = CertificateFile();
    _options.privateKeyFile = (_folder.Path() / "private-key.pem").string();
    _options.threads = std::min(_options.threads, 8);
    _secret = LoadOrMakeTokenSecret(_folder.Path() / "token-secret");
    Start();
}

void RunningGameServer::Start()
{
    std::unique_ptr<IStore> store = _kind == StoreKind::Sqlite
        ? OpenSqliteStore((_folder.Path() / "cloud.db").string())
        : OpenPostgresStore(TestPostgresConnection().value(), _options.threads);
    _server = std::make_unique<GameServer>(
        _options, std::move(store), _secret,
        [this](const std::string& line) {
            const std::lock_guard lock(_logMutex);
            _log.push_back(line);
        },
        [this] {
            // Every request reads the clock before it is answered.
            std::unique_lock lock(_holdMutex);
            // The round is noted on arrival and compared with the held one. With round 0 held, a
            // request from round 0 waits; after `AnswerLaterRequests` a new one notes round 1 and
            // passes at once, while the first still compares 0 with 0.
            const int round = _round;
            // A request that need not wait is counted and uncounted under the same lock, so
            // `HeldRequests` never sees it.
            ++_heldRequests;
            _released.wait(lock, [this, round] { return !_isHolding || round != _heldRound; });
            --_heldRequests;
            // Read after the wait, so a held request gets the time at its release, including any
            // advance made meanwhile.
            return _now.load();
        });
    if (!_server->Start()) {
        throw std::runtime_error("the game server did not start");
    }
    _options.port = _server->Port();
}

RunningGameServer::~RunningGameServer()
{
    Kill();
}

void RunningGameServer::Kill()
{
    // Held requests are blocked inside the server's own callback, so they are let go before the
    // server is destroyed.
    ReleaseAnswers();
    _server.reset();
}

void RunningGameServer::HoldAnswers()
{
    const std::lock_guard lock(_holdMutex);
    _isHolding = true;
    _heldRound = _round;
}

void RunningGameServer::AnswerLaterRequests()
{
    const std::lock_guard lock(_holdMutex);
    // Nobody is notified, because those already waiting compare the round they noted on arrival,
    // which this does not change.
    ++_round;
}

int RunningGameServer::HeldRequests()
{
    const std::lock_guard lock(_holdMutex);
    return _heldRequests;
}

void RunningGameServer::ReleaseAnswers()
{
    {
        const std::lock_guard lock(_holdMutex);
        _isHolding = false;
    }
    _released.notify_all();
}

void RunningGameServer::Restart()
{
    Kill();
    Start();
}

std::vector<std::string> RunningGameServer::Log() const
{
    const std::lock_guard lock(_logMutex);
    return _log;
}
