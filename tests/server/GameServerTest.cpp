/*
 * Sends requests over HTTPS to a running game server on loopback and checks its answers, with
 * every request test run once per store kind; further tests check the token secret file and the
 * server program's settings without that fixture. Requests go through Post, which turns a reply
 * into an Answer; SignIn makes a Session out of one, and Write and Read send that session's access
 * token. SetUp starts a server for the test, whose clock the test can advance, so expiry is
 * checked without waiting.
 */
#include "engine/core/Application.h"
#include "server/SelfSignedCertificate.h"
#include "server/ServerSecret.h"
#include "support/RunningGameServer.h"

#include <barrier>
#include <fstream>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <thread>

using namespace Dustreach::Server;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A status of 0 means that no reply came; it equals no expected HTTP status, so a failed
// connection also fails the caller's status check.
struct Answer {
    int status = 0;
    Json body;
};

// The access token goes into the bearer header of storage calls and logout, the refresh token into
// the body of a session refresh.
struct Session {
    std::string userId;
    std::string access;
    std::string refresh;
};

}

class GameServerTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests may use _server without
        // asking whether it holds a server.
        if (const std::string why = RunningGameServer::WhyUnavailable(GetParam()); !why.empty()) {
            GTEST_SKIP() << why;
        }
        _server.emplace(GetParam());
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& bearer = "")
    {
        // Each call makes its own client, so threads can post at the same time without sharing a
        // connection.
        httplib::SSLClient client("127.0.0.1", _server->Port());
        // The server's certificate file serves as the CA file and verification stays on, so a
        // server showing a certificate that this file does not vouch for fails the request.
        client.set_ca_cert_path(_server->CertificateFile().c_str());
        client.enable_server_certificate_verification(true);
        httplib::Headers headers;
        // Without a bearer the header is left out altogether rather than sent empty; the "no
        // token" case depends on it.
        if (!bearer.empty()) {
            headers.emplace("Authorization", "Bearer " + bearer);
        }
        const httplib::Result result = client.Post(path.c_str(), headers, body, "application/json");
        // False only when no HTTP response arrived, as on a connection or TLS error. A 401 or 500
        // is a result like any other and reaches the caller.
        if (!result) {
            ADD_FAILURE() << path << ": " << httplib::to_string(result.error());
            return {};
        }
        // With exceptions turned off, a reply that is not JSON becomes a discarded value and its
        // status is still returned.
        return {result->status, Json::parse(result->body, nullptr, false)};
    }
    // For bodies that are valid JSON; the text overload is the one that can send broken ones.
    Answer Post(const std::string& path, const Json& body, const std::string& bearer = "")
    {
        return Post(path, body.dump(), bearer);
    }

    // The member is the JSON field that carries the identity, "deviceId" or "gamesToken".
    Session SignIn(const std::string& member, const std::string& id)
    {
        const Answer answer = Post("/v1/authenticate", Json{{"serverKey", ShippedServerKey()}, {member, id}});
        EXPECT_EQ(answer.status, 200) << answer.body;
        // The empty default covers a missing field only: on a body that is not a JSON object,
        // value() throws and the test ends here.
        return {answer.body.value("userId", ""), answer.body.value("accessToken", ""),
            answer.body.value("refreshToken", "")};
    }
    Session NewPlayer() { return SignIn("deviceId", RandomHex(8)); }

    Answer Write(
        const Session& session, const std::string& collection, const std::string& key, const std::string& value)
    {
        // The nested braces make "objects" an array holding one object. The value travels as a
        // string that itself contains JSON text.
        return Post("/v1/storage/write",
            Json{{"objects", {{{"collection", collection}, {"key", key}, {"value", value}}}}}, session.access);
    }
    /// The values found, in the order asked.
    std::vector<std::string> Read(const Session& session, const std::string& collection, const std::string& key)
    {
        const Answer answer =
            Post("/v1/storage/read", Json{{"ids", {{{"collection", collection}, {"key", key}}}}}, session.access);
        EXPECT_EQ(answer.status, 200) << answer.body;
        std::vector<std::string> values;
        // An object that is not stored adds no entry, so reading it gives an empty vector, while
        // the status check above tells that apart from a refusal.
        for (const Json& object : answer.body.value("objects", Json::array())) {
            values.push_back(object.value("value", ""));
        }
        return values;
    }

    // Optional because the store kind is known only in SetUp, and a skipped test starts no server.
    std::optional<RunningGameServer> _server;
};

INSTANTIATE_TEST_SUITE_P(Stores, GameServerTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
    [](const auto& info) { return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres"; });

TEST_P(GameServerTest, SignInMakesOneAccountForEachIdentityAndTokensTellTheirExpiry)
{
    const std::string device = RandomHex(8);
    const Session first = SignIn("deviceId", device);
    const Session again = SignIn("deviceId", device);
    // The same text under the other field: a lookup by text alone would find the first account
    // again.
    const Session games = SignIn("gamesToken", device);

    EXPECT_FALSE(first.userId.empty());
    EXPECT_EQ(again.userId, first.userId);
    EXPECT_NE(again.access, first.access);
    EXPECT_NE(games.userId, first.userId) << "a games-services token and a device id are different identities";

    // A token is a base64url payload, a dot and a signature. The base64url alphabet has no dot, so
    // the first one ends the payload.
    const auto payload = Base64UrlDecode(first.access.substr(0, first.access.find('.')));
    ASSERT_TRUE(payload);
    // The equality is exact, so the server's clock must read the same here as at sign-in, and the
    // server must run with the default access lifetime.
    EXPECT_EQ(Json::parse(*payload)["exp"], _server->Now() + ServerOptions{}.accessLifetime.count());
}

TEST_P(GameServerTest, ObjectsAreWrittenWholeLastWriteWinsAndMissingOnesReadAsNone)
{
    const Session player = NewPlayer();
    EXPECT_THAT(Read(player, "UserDataCollection", "UserDataKey"), IsEmpty());

    EXPECT_EQ(Write(player, "UserDataCollection", "UserDataKey", R"({"A":{"Data":{"x":1}}})").status, 200);
    const Answer second = Write(player, "UserDataCollection", "UserDataKey", R"({"B":{}})");
    EXPECT_EQ(second.status, 200);
    // Two writes to one key have been accepted by now, hence version 2.
    EXPECT_EQ(second.body["acks"][0]["version"], 2);
    // "A" is gone: a write replaces the stored text and does not merge fields into it.
    EXPECT_THAT(Read(player, "UserDataCollection", "UserDataKey"), testing::ElementsAre(R"({"B":{}})"));

    // No "userId" is given, so the request means the caller's own object.
    const Json both = {{"ids", {{{"collection", "UserDataCollection"}, {"key", "UserDataKey"}}}}};
    EXPECT_EQ(Post("/v1/storage/delete", both, player.access).status, 200);
    EXPECT_THAT(Read(player, "UserDataCollection", "UserDataKey"), IsEmpty());
    EXPECT_EQ(Post("/v1/storage/delete", both, player.access).status, 200) << "deleting what is gone is no fault";
}

TEST_P(GameServerTest, OnePlayerNeverReachesAnothersObjects)
{
    const Session owner = NewPlayer();
    const Session other = NewPlayer();
    Write(owner, "UserDataCollection", "UserDataKey", R"({"owner":true})");

    EXPECT_THAT(Read(other, "UserDataCollection", "UserDataKey"), IsEmpty());
    // Naming the owner explicitly has to give 403. The read above named nobody and so found only
    // the caller's own, empty place.
    const Json theirs = {
        {"ids", {{{"collection", "UserDataCollection"}, {"key", "UserDataKey"}, {"userId", owner.userId}}}}};
    EXPECT_EQ(Post("/v1/storage/read", theirs, other.access).status, 403);
    EXPECT_EQ(Post("/v1/storage/delete", theirs, other.access).status, 403);
    // Both players now hold the same collection and key, so the account alone keeps the two
    // objects apart.
    Write(other, "UserDataCollection", "UserDataKey", R"({"other":true})");

    EXPECT_THAT(Read(owner, "UserDataCollection", "UserDataKey"), testing::ElementsAre(R"({"owner":true})"));
}

TEST_P(GameServerTest, CollectionsAndKeysAreOnlyText)
{
    // Quotes and SQL fragments probe the queries, "$1" and "?" look like the placeholders of
    // Postgres and SQLite, and the dots, slashes and "%2e" probe for use as file paths.
    const std::string names[] = {"'", "\"", "' OR '1'='1", "x'); DROP TABLE objects; --", "..", "../..",
        "../../token-secret", "/etc/passwd", "a/b", "a\\b", "%2e%2e", "$1", "?", "ünïcødé"};
    const Session player = NewPlayer();
    for (const std::string& name : names) {
        // Quoting the name as a JSON string makes a valid value that differs for each name, so two
        // names taken for one another would show.
        EXPECT_EQ(Write(player, name, name, Json(name).dump()).status, 200) << name;
    }
    // Reading starts after all the writes, so a later name that overwrote an earlier one is
    // noticed.
    for (const std::string& name : names) {
        EXPECT_THAT(Read(player, name, name), testing::ElementsAre(Json(name).dump())) << name;
        EXPECT_THAT(Read(player, "UserDataCollection", name), IsEmpty()) << name;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(_server->DataFolder())) {
        files.push_back(entry.path().filename().string());
    }
    // A name used as a path would leave an extra entry here. The "-wal" and "-shm" files are
    // SQLite's own companions to its database; not every listed file has to exist.
    EXPECT_THAT(files,
        testing::Each(testing::AnyOf(
            "certificate.pem", "private-key.pem", "token-secret", "cloud.db", "cloud.db-wal", "cloud.db-shm")));
}

TEST_P(GameServerTest, RefusesBadKeysTokensAndBodies)
{
    const Session player = NewPlayer();
    const std::string dot = ".";
    const auto payload = [](const std::string& token) { return token.substr(0, token.find('.')); };
    const auto signature = [](const std::string& token) { return token.substr(token.find('.') + 1); };
    const TokenSigner foreign(RandomHex(32));
    // Well formed, with the real user id and 60 seconds left, but signed with a random secret of
    // its own.
    const std::string foreignToken = foreign.Issue(
        {.kind = TokenKind::Access, .userId = player.userId, .sessionId = "any", .expiresAt = _server->Now() + 60});
    // The expiry of 1LL << 40, or 1,099,511,627,776, lies so far ahead that the token cannot be
    // refused as expired.
    const std::string forgedPayload =
        Base64UrlEncode(Json{{"typ", "access"}, {"uid", player.userId}, {"sid", "x"}, {"exp", 1LL << 40}}.dump());
    // A valid request, so that in the cases with a bad token the body cannot be the reason for the
    // refusal.
    const std::string readBody = R"({"ids": [{"collection": "c", "key": "k"}]})";

    // 401 answers a bad key or token, 400 a bad body. "forged signature" joins two genuine halves:
    // the refresh token's signature does not fit the access token's payload. The "too large" body
    // is 1,048,577 spaces, which is not JSON either, so 413 instead of 400 shows that size is
    // judged before content.
    const struct {
        const char* what;
        std::string path;
        std::string body;
        std::string bearer;
        int status;
    } cases[] = {
        {"wrong server key", "/v1/authenticate",
            R"({"serverKey": "Qe7TmRw2Hx9LpDk4Vn6ZbJc3Yf8UaGs6", "deviceId": "d"})", "", 401},
        {"no server key", "/v1/authenticate", R"({"deviceId": "d"})", "", 401},
        {"both identities", "/v1/authenticate",
            Json{{"serverKey", ShippedServerKey()}, {"deviceId", "d"}, {"gamesToken", "g"}}.dump(), "", 400},
        {"no token", "/v1/storage/read", readBody, "", 401},
        {"forged payload", "/v1/storage/read", readBody, forgedPayload + dot + signature(player.access), 401},
        {"forged signature", "/v1/storage/read", readBody, payload(player.access) + dot + signature(player.refresh),
            401},
        {"token of another server", "/v1/storage/read", readBody, foreignToken, 401},
        {"refresh token as access", "/v1/storage/read", readBody, player.refresh, 401},
        {"not json", "/v1/storage/write", "{\"objects\": [", player.access, 400},
        {"not an object", "/v1/storage/write", "[]", player.access, 400},
        {"value not json", "/v1/storage/write", R"({"objects": [{"collection": "c", "key": "k", "value": "{x"}]})",
            player.access, 400},
        {"empty key", "/v1/storage/read", R"({"ids": [{"collection": "c", "key": ""}]})", player.access, 400},
        {"key too long", "/v1/storage/read",
            Json{{"ids", {{{"collection", "c"}, {"key", std::string(129, 'k')}}}}}.dump(), player.access, 400},
        {"control character", "/v1/storage/read", R"({"ids": [{"collection": "c\n", "key": "k"}]})", player.access,
            400},
        {"too large", "/v1/storage/write", std::string(1024 * 1024 + 1, ' '), player.access, 413},
    };
    for (const auto& test : cases) {
        const Answer answer = Post(test.path, test.body, test.bearer);
        EXPECT_EQ(answer.status, test.status) << test.what;
        // Also fails for a reply that is not JSON, since a discarded value contains no field.
        EXPECT_TRUE(answer.body.contains("error")) << test.what;
    }
    // "c" and "k" are also what the "value not json" case tried to write, so the empty result
    // shows that the refused write stored nothing.
    EXPECT_THAT(Read(player, "c", "k"), IsEmpty()) << "the player's own session still works";
}

TEST_P(GameServerTest, ExpiredAndRevokedSessionsAreRefused)
{
    const Session player = NewPlayer();
    // With a lifetime L from sign-in, the token still works at L - 1s and is refused at exactly L:
    // the moment of expiry is already too late.
    _server->AdvanceClock(ServerOptions{}.accessLifetime - 1s);
    EXPECT_EQ(Write(player, "c", "k", "1").status, 200);
    _server->AdvanceClock(1s);
    EXPECT_EQ(Write(player, "c", "k", "2").status, 401) << "expired";

    const Answer refreshed =
        Post("/v1/session/refresh", Json{{"serverKey", ShippedServerKey()}, {"refreshToken", player.refresh}});
    // Asserted, because the session below is built from this body.
    ASSERT_EQ(refreshed.status, 200);
    const Session renewed{refreshed.body["userId"], refreshed.body["accessToken"], refreshed.body["refreshToken"]};
    EXPECT_EQ(renewed.userId, player.userId);
    // Still "1", so the write refused as expired did not change the object.
    EXPECT_THAT(Read(renewed, "c", "k"), testing::ElementsAre("1"));
    // As when the answer to that refresh was lost: the old tokens still serve the same session.
    const Answer again =
        Post("/v1/session/refresh", Json{{"serverKey", ShippedServerKey()}, {"refreshToken", player.refresh}});
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body.value("userId", ""), player.userId);

    EXPECT_EQ(Post("/v1/session/logout", Json::object(), renewed.access).status, 200);
    EXPECT_EQ(Write(renewed, "c", "k", "3").status, 401) << "revoked";
    EXPECT_EQ(
        Post("/v1/session/refresh", Json{{"serverKey", ShippedServerKey()}, {"refreshToken", player.refresh}}).status,
        401)
        << "a logout ends the session's older tokens too";
    EXPECT_EQ(
        Post("/v1/session/refresh", Json{{"serverKey", ShippedServerKey()}, {"refreshToken", renewed.refresh}}).status,
        401)
        << "a logout ends the refresh token too";

    // After 744 hours more, a new sign-in must count its session from the server's present time;
    // otherwise its refresh token would be over at once.
    _server->AdvanceClock(31 * 24h);
    const Session back = SignIn("deviceId", "another");
    EXPECT_EQ(
        Post("/v1/session/refresh", Json{{"serverKey", ShippedServerKey()}, {"refreshToken", back.refresh}}).status,
        200);
}

TEST_P(GameServerTest, PlayersWritingAtOnceEachReadBackTheirLastWrite)
{
    constexpr int Players = 8;
    constexpr int Writes = 10;
    std::vector<Session> players;
    // The list is filled before any thread starts, since the threads keep references to its
    // elements and growth would move them.
    for (int i = 0; i < Players; ++i) {
        players.push_back(NewPlayer());
    }
    std::vector<std::thread> threads;
    for (const Session& player : players) {
        threads.emplace_back([this, &player] {
            for (int write = 0; write < Writes; ++write) {
                // Each write waits for its answer, so one player's writes keep their order and the
                // last holds 9. The user id in the value would reveal another player's write.
                Write(player, "UserDataCollection", "UserDataKey", Json{{player.userId, write}}.dump());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Session& player : players) {
        EXPECT_THAT(Read(player, "UserDataCollection", "UserDataKey"),
            testing::ElementsAre(Json{{player.userId, Writes - 1}}.dump()));
    }
}

TEST_P(GameServerTest, NoSecretReachesTheLog)
{
    const Session player = NewPlayer();
    Write(player, "c", "k", "1");
    Post("/v1/authenticate", Json{{"serverKey", "wrong"}, {"deviceId", "d"}});
    const std::vector<std::string> log = _server->Log();
    // One line for each request: the sign-in, the write and the refused sign-in. The count also
    // rules out passing merely because the log is empty.
    EXPECT_THAT(log, SizeIs(3));
    for (const std::string& line : log) {
        // "wrong" is the key that the refused sign-in sent, so rejected keys must stay out of the
        // log as well.
        for (const std::string& secret :
            {player.access, player.refresh, ShippedServerKey(), _server->Secret(), std::string("wrong")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST(ServerSecretTest, IsMadeOwnerOnlyOnceAndRefusedWhenOthersMayReadIt)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "token-secret";
    const std::string secret = LoadOrMakeTokenSecret(file);
    EXPECT_THAT(secret, SizeIs(64));
    // The second call returns the stored secret and does not make a new one.
    EXPECT_EQ(LoadOrMakeTokenSecret(file), secret);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Adding group read turns mode 0600 into 0640, and loading must then throw although the secret
    // itself is unchanged.
    std::filesystem::permissions(file, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
    EXPECT_THROW((void)LoadOrMakeTokenSecret(file), std::runtime_error);
}

TEST(ServerSecretTest, ServersStartingTogetherOnANewSharedFileAllTakeTheSameSecret)
{
    constexpr int Rounds = 20;
    constexpr int Servers = 8;
    const TemporaryFolder folder;
    for (int round = 0; round < Rounds; ++round) {
        // A new name in each round, so that the threads compete to create the file every time.
        const auto file = folder.Path() / fmt::format("token-secret-{}", round);
        // Holds the threads until all eight have arrived, so that their calls overlap.
        std::barrier start(Servers);
        // Sized in advance: each thread writes only its own element, so no lock is needed.
        std::vector<std::string> secrets(Servers);
        std::vector<std::string> failures(Servers);
        std::vector<std::thread> servers;
        for (int i = 0; i < Servers; ++i) {
            servers.emplace_back([&, i] {
                start.arrive_and_wait();
                try {
                    secrets[i] = LoadOrMakeTokenSecret(file);
                } catch (const std::exception& error) {
                    failures[i] = error.what();
                }
            });
        }
        for (std::thread& server : servers) {
            server.join();
        }
        for (int i = 0; i < Servers; ++i) {
            EXPECT_EQ(failures[i], "") << "round " << round;
            EXPECT_EQ(secrets[i], secrets[0]) << "round " << round;
        }
        // Equality alone would also hold for eight empty strings; the length rules that out.
        EXPECT_THAT(secrets[0], SizeIs(64));
    }
    // Nothing but the secrets is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), Rounds);
}

TEST(ServerSettingsTest, TheProgramTakesItsKeyFromTheSettingsBesideItAndStartsWithoutNone)
{
    const TemporaryFolder folder;
    MakeSelfSignedCertificate(folder.Path());
    const auto empty = folder.Path() / "empty.toml";
    std::ofstream(empty) << "# no key\n";
    // Without an option the program reads the settings beside it and shows the shipped key. With a
    // settings file that has no key it must exit with 1 and print nothing.
    const struct {
        std::string settings;
        int status;
        std::string key;
    } cases[] = {{"", 0, ShippedServerKey()}, {fmt::format("--settings {}", empty.string()), 1, ""}};
    for (const auto& [settings, status, key] : cases) {
        const auto output = folder.Path() / "output";
        // "env -u" removes the variable, so a key set in the environment of whoever runs the tests
        // cannot replace the one from the settings. The redirection empties the output file, so
        // the second case cannot read the first one's key.
        const std::string command = fmt::format("env -u DUSTREACH_SERVER_KEY {} --certificate {} --private-key {} {} "
                                                "--show-key >{} 2>/dev/null",
            (Engine::Application::ProgramFolder() / "dustreach-server").string(),
            (folder.Path() / "certificate.pem").string(), (folder.Path() / "private-key.pem").string(), settings,
            output.string());
        const int exit = std::system(command.c_str());
        std::string shown;
        std::getline(std::ifstream(output), shown);
        // std::system returns a wait status, not the exit code; WEXITSTATUS takes the code out of
        // it.
        EXPECT_EQ(WEXITSTATUS(exit), status) << settings;
        EXPECT_EQ(shown, key) << "the game's shipped key, " << settings;
    }
}
