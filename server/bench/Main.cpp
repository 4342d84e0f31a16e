// The game server under a crowd: many players each sign in, write a late story save and read it back, on loopback.
// It prints, for each store, the saves a second and the latency of the writes, and fails unless every player read back
// exactly what it wrote.

#include "server/GameServer.h"
#include "server/SelfSignedCertificate.h"
#include "server/ServerSecret.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <httplib.h>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using namespace Dustreach::Server;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// The bench is both the server and its players.
constexpr std::string_view BenchServerKey = "bench";

struct Options {
    int players = 1000;
    // Sets the client threads, the server's threads and the most connections the PostgreSQL store
    // may open, all alike.
    int concurrency = 32;
    std::size_t saveBytes = 40 * 1024;
    /// The whole run stops after this, finished or not.
    int deadlineSeconds = 120;
    // Empty leaves the PostgreSQL run out.
    std::string postgres;
};

// What one Crowd gathers over its three phases. Only requests answered with status 200 add a
// latency.
struct Results {
    std::vector<double> signInMilliseconds;
    std::vector<double> writeMilliseconds;
    std::vector<double> readMilliseconds;
    int verified = 0;
    // Counts requests without a good answer, in any phase, and saves that came back different, so
    // one player can add several. A player skipped at the deadline adds nothing here and shows
    // only as a shortfall in `verified`.
    int failed = 0;
    // Wall time of the whole write phase, not the sum of the latencies, which overlap between
    // threads.
    double writeSeconds = 0;
};

/// Saves the size of a late one, different for each player.
std::vector<std::string> SavesOf(int players, std::size_t bytes)
{
    // The quotes are part of the mark, so that it replaces a whole JSON string and leaves the text
    // valid JSON.
    constexpr std::string_view Mark = "\"{player}\"";
    Json save = Json::object();
    // Adds groups until the text reaches the size asked for, so the pattern overshoots by less
    // than one group. It is built once and shared, because writing out the document on every turn
    // is too slow to repeat for each player.
    for (int group = 0; save.dump().size() < bytes; ++group) {
        save[fmt::format("Group{}", group)] = {
            {"Data", {{"Player", "{player}"}, {"Filler", std::string(512, static_cast<char>('a' + group % 26))}}},
            {"CloudVersion", {{"Major", 1}, {"Minor", 4}, {"Build", -1}, {"Revision", -1}}}};
    }
    const std::string pattern = save.dump();
    std::vector<std::string> saves;
    for (int player = 0; player < players; ++player) {
        std::string text = pattern;
        const std::string name = fmt::format("\"{}\"", player);
        // The search resumes where the name was put in. A name is only digits in quotes, so it
        // can't match the mark again. The ten characters of the mark become three for player 7,
        // which makes the final save slightly shorter than the pattern.
        for (auto at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at)) {
            text.replace(at, Mark.size(), name);
        }
        saves.push_back(std::move(text));
    }
    return saves;
}

// Picks the value at the nearest rank, without interpolating. For 1000 values and a share of 0.99,
// 0.99 * 999 + 0.5 is 989.51, so index 989 is taken. The values come by copy because they are
// sorted here.
double Percentile(std::vector<double> values, double share)
{
    // Without this, size() - 1 below would wrap around to a huge number.
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Plays all the players against a running server from a fixed number of threads. It is meant for
// one Run: the deadline counts from construction, and the results add up in the object.
class Crowd {
public:
    Crowd(const Options& options, int port, std::string certificate)
        : _options(options)
        , _port(port)
        , _certificate(std::move(certificate))
        , _deadline(Clock::now() + std::chrono::seconds(options.deadlineSeconds))
    {
    }

    /// Each phase runs every player before the next starts, so the writes are timed on their own. Every simulated
    /// connection stays open for the whole run, as a crowd of players' would.
    Results Run()
    {
        const std::vector<std::string> saves = SavesOf(_options.players, _options.saveBytes);
        // Each player has a slot of its own, written during sign-in and read only after the
        // barrier that ends that phase, so the tokens need no lock.
        std::vector<std::string> tokens(static_cast<std::size_t>(_options.players));
        const auto signIn = [&](httplib::SSLClient& client, int player) {
            const auto start = Clock::now();
            const auto answer = Post(client, "/v1/authenticate",
                Json{{"serverKey", BenchServerKey}, {"deviceId", fmt::format("bench-{}", player)}}.dump(), "");
            // A failed sign-in leaves the token empty, and the player's later requests then go out
            // without an Authorization header.
            if (answer) {
                Record(_results.signInMilliseconds, start);
                tokens[static_cast<std::size_t>(player)] = Json::parse(*answer).value("accessToken", "");
            }
        };
        const auto write = [&](httplib::SSLClient& client, int player) {
            const Json body = {{"objects",
                {{{"collection", "UserDataCollection"}, {"key", "UserDataKey"},
                    {"value", saves[static_cast<std::size_t>(player)]}}}}};
            // The body is written out before the clock starts, so that the latency covers the
            // request alone.
            const std::string text = body.dump();
            const auto start = Clock::now();
            if (Post(client, "/v1/storage/write", text, tokens[static_cast<std::size_t>(player)])) {
                Record(_results.writeMilliseconds, start);
            }
        };
        const auto read = [&](httplib::SSLClient& client, int player) {
            const std::string body =
                Json{{"ids", {{{"collection", "UserDataCollection"}, {"key", "UserDataKey"}}}}}.dump();
            const auto start = Clock::now();
            const auto answer = Post(client, "/v1/storage/read", body, tokens[static_cast<std::size_t>(player)]);
            if (!answer) {
                return;
            }
            Record(_results.readMilliseconds, start);
            const Json objects = Json::parse(*answer).value("objects", Json::array());
            // The size is tested first, so objects[0] is touched only when it exists. The value
            // must match the whole save.
            const bool same =
                objects.size() == 1 && objects[0].value("value", "") == saves[static_cast<std::size_t>(player)];
            // Taken only after Record has returned, since Record locks the same mutex and it can't
            // be locked twice by one thread.
            const std::lock_guard lock(_mutex);
            (same ? _results.verified : _results.failed) += 1;
        };
        const std::function<void(httplib::SSLClient&, int)> phases[] = {signIn, write, read};

        // One counter for each phase. The increment is atomic, so no two threads get the same
        // player; the counter ends above the number of players, as each thread takes one number
        // too many before it stops.
        std::atomic<int> next[std::size(phases)] = {};
        // Holds the start, then the end of each phase: ends[0] is before sign-in, ends[1] after
        // it, ends[2] after the writes and ends[3] after the reads.
        std::vector<Clock::time_point> ends{Clock::now()};
        // The count must equal the number of threads started below, or the wait would never end.
        // The last arrival's callback runs while the others are still held, so `ends` needs no
        // lock.
        std::barrier phaseEnd(_options.concurrency, [&]() noexcept { ends.push_back(Clock::now()); });
        std::vector<std::thread> threads;
        for (int thread = 0; thread < _options.concurrency; ++thread) {
            threads.emplace_back([&] {
                // Each thread has one client for all its players and phases. It connects on its
                // first request, so the TLS handshake falls into a sign-in latency and not into
                // the writes.
                httplib::SSLClient client("127.0.0.1", _port);
                // The certificate is self-signed, so it has to serve as its own authority for the
                // verification to succeed.
                client.set_ca_cert_path(_certificate.c_str());
                client.enable_server_certificate_verification(true);
                client.set_read_timeout(10, 0);
                client.set_keep_alive(true);
                // Otherwise small packets could be held back to be joined with later ones, which
                // would add to the measured latencies.
                client.set_tcp_nodelay(true);
                for (std::size_t phase = 0; phase < std::size(phases); ++phase) {
                    // The deadline is looked at between players, so a request already under way
                    // still finishes or times out.
                    for (int player = next[phase]++; player < _options.players && Clock::now() < _deadline;
                         player = next[phase]++) {
                        phases[phase](client, player);
                    }
                    // Reached even by a thread that found no player left or ran past the deadline;
                    // the others would wait forever without it.
                    phaseEnd.arrive_and_wait();
                }
            });
        }
        // The threads use this function's locals by reference, so they must all end before it
        // returns.
        for (std::thread& thread : threads) {
            thread.join();
        }
        _results.writeSeconds = std::chrono::duration<double>(ends[2] - ends[1]).count();
        return _results;
    }

private:
    // Gives the body of a 200 answer. Anything else, a broken connection included, is counted as
    // failed here, so callers only have to skip the player.
    std::optional<std::string> Post(
        httplib::SSLClient& client, const char* path, const std::string& body, const std::string& token)
    {
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        const httplib::Result result = client.Post(path, headers, body, "application/json");
        if (!result || result->status != 200) {
            const std::lock_guard lock(_mutex);
            ++_results.failed;
            return std::nullopt;
        }
        return result->body;
    }

    void Record(std::vector<double>& into, Clock::time_point start)
    {
        // The time is taken before the lock, so waiting for other threads is not counted as
        // latency.
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const std::lock_guard lock(_mutex);
        into.push_back(milliseconds);
    }

    Options _options;
    int _port;
    std::string _certificate;
    Clock::time_point _deadline;
    // Guards `_results` while the threads run. Run reads it without the lock only after joining
    // them.
    std::mutex _mutex;
    Results _results;
};

/// A folder of its own under the system's temporary one, removed with this.
struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / fmt::format("dustreach-server-bench-{}", ::getpid()))
    {
        // Process ids come round again, so a folder left by an earlier run may have this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // A copy would remove the folder at its end while the first is still using it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// Runs one store from an empty folder to a printed line; true only when every player was verified
// and nothing failed.
bool Measure(const Options& options, bool postgres)
{
    // Declared first so that it is destroyed last, after the server and the store whose files lie
    // in it.
    const ScratchFolder folder;
    MakeSelfSignedCertificate(folder.path);
    ServerOptions server;
    server.serverKey = std::string(BenchServerKey);
    // Port 0 lets the system choose a free one, which Port() tells once the server has started.
    server.port = 0;
    server.certificateFile = (folder.path / "certificate.pem").string();
    server.privateKeyFile = (folder.path / "private-key.pem").string();
    server.threads = options.concurrency;
    std::unique_ptr<IStore> store = postgres ? OpenPostgresStore(options.postgres, server.threads)
                                             : OpenSqliteStore((folder.path / "cloud.db").string());
    GameServer running(server, std::move(store), LoadOrMakeTokenSecret(folder.path / "token-secret"));
    if (!running.Start()) {
        return false;
    }
    const Results results = Crowd(options, running.Port(), server.certificateFile).Run();
    running.Stop();

    // Only successful writes count: 1000 of them in 2 seconds give 500. A phase that took no time
    // gives 0 instead of a division by zero.
    const double savesPerSecond =
        results.writeSeconds > 0 ? static_cast<double>(results.writeMilliseconds.size()) / results.writeSeconds : 0;
    std::cout << fmt::format("{:<10} {:>7} players  {:>7.0f} saves/s  write p50 {:>6.1f} ms  p99 {:>6.1f} ms  "
                             "read p99 {:>6.1f} ms  sign-in p99 {:>6.1f} ms  read back {}/{}  failed {}\n",
        postgres ? "PostgreSQL" : "SQLite", options.players, savesPerSecond, Percentile(results.writeMilliseconds, 0.5),
        Percentile(results.writeMilliseconds, 0.99), Percentile(results.readMilliseconds, 0.99),
        Percentile(results.signInMilliseconds, 0.99), results.verified, options.players, results.failed);
    // Both tests matter: a run cut short by the deadline may have no failure at all, yet has
    // verified too few players.
    return results.verified == options.players && results.failed == 0;
}

}

int main(int argc, char** argv)
{
    Options options;
    CLI::App line("Many players sign in, write a save and read it back from the game server on loopback.");
    line.add_option("--players", options.players, "Players, one after another in each phase")->capture_default_str();
    // The lower bound keeps at least one thread to take players; with none, nothing would be sent.
    line.add_option("--concurrency", options.concurrency, "Players at once, and the server's threads")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    line.add_option("--save-bytes", options.saveBytes, "Size of each save")->capture_default_str();
    line.add_option("--deadline", options.deadlineSeconds, "Seconds after which the run stops")->capture_default_str();
    // The environment variable fills this in too, so the second run can happen without the flag.
    line.add_option("--postgres", options.postgres, "Also measure PostgreSQL, by this libpq connection string")
        ->envname("DUSTREACH_TEST_POSTGRES");
    // The macro returns from main by itself, after --help as well as after a bad argument.
    CLI11_PARSE(line, argc, argv);

    try {
        bool passed = Measure(options, false);
        if (!options.postgres.empty()) {
            // Measure stands on the left so that PostgreSQL is still measured when SQLite has
            // failed; the other way round, && would skip it.
            passed = Measure(options, true) && passed;
        }
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
