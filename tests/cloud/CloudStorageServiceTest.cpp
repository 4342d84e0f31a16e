/*
 * Runs CloudStorageService's save, load and delete routines against the fixture's server and
 * checks the Response that the routine fills in, whether it ends well or fails. A test signs in,
 * builds a service from a client and the resulting session, and awaits one routine after another.
 * Where it matters whether a call went out at all, the length of the server's log before and after
 * the calls tells a refusal on the client's side from an answer by the server.
 */
#include "CloudTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace Cloud {

using testing::ElementsAre;
using testing::IsEmpty;

class CloudStorageServiceTest : public CloudTest {
protected:
    // Turns a routine that reports through an out-parameter into a call with a return value. The
    // routine writes into the local result, so Await has to bring it to its end before the local
    // is handed back.
    template <class T>
    Response<T> Load(const CloudStorageService& service, std::string key, std::string collection)
    {
        Response<T> result;
        Await(service.template Load<T>(std::move(key), std::move(collection), result));
        return result;
    }

    // Base class members are built before this one, so the folder behind _profile exists when its
    // path is read here.
    PlayGamesAuthProvider _provider{_profile.Path()};
};

TEST_F(CloudStorageServiceTest, SavesLoadsAndDeletesThePlayersOwnObjects)
{
    const CloudStorageService service(GameServerClient(Settings()), SignIn(_provider));
    Response<std::vector<StorageObjectAck>> saved;
    Await(service.Save(
        StorageEntry{.key = "UserDataKey", .data = R"({"A":{"Data":{"x":1}}})", .collection = "UserDataCollection"},
        saved));
    ASSERT_FALSE(saved.Failed());
    ASSERT_EQ(saved.Payload().size(), 1);
    EXPECT_EQ(saved.Payload()[0].userId, service.Session().userId);

    const Response<Json> loaded = Load<Json>(service, "UserDataKey", "UserDataCollection");
    ASSERT_FALSE(loaded.Failed());
    // The saved text comes back parsed: the path A, Data, x leads to the 1 that was stored.
    EXPECT_EQ(loaded.Payload()["A"]["Data"]["x"].AsInteger(), 1);

    Response<> deleted;
    Await(service.Delete(
        StorageObjectId{.collection = "UserDataCollection", .key = "UserDataKey", .userId = "someone else"}, deleted));
    EXPECT_FALSE(deleted.Failed()) << "the id's owner is the session's player, whatever it named";
    // The failed load proves that the delete hit the player's own object. Had it looked for one of
    // "someone else", it could have succeeded and left this object in place.
    const Response<Json> gone = Load<Json>(service, "UserDataKey", "UserDataCollection");
    ASSERT_TRUE(gone.Failed());
    EXPECT_EQ(gone.Exception()->kind, FailureKind::NotFound);
    EXPECT_EQ(
        gone.Exception()->message, "No storage objects found for key: UserDataKey in collection: UserDataCollection.");
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a missing object is no error";

    Response<std::vector<StorageObjectAck>> none;
    // An empty batch is a success with no acknowledgements, so callers need no check of their own
    // before saving nothing.
    Await(service.Save(std::vector<StorageEntry>{}, none));
    EXPECT_FALSE(none.Failed());
    EXPECT_THAT(none.Payload(), IsEmpty());
}

TEST_F(CloudStorageServiceTest, AnswersOnALaterFrameAlsoWhileTheGameIsPaused)
{
    const CloudStorageService service(GameServerClient(Settings()), SignIn(_provider));
    Time::SetScale(0.0f);
    RunFrames();
    // Seeded with a failure, so the moment the routine stores its answer can be seen as Failed()
    // turning false.
    Response<std::vector<StorageObjectAck>> saved{Failure{.message = "not yet"}};
    const int started = Time::FrameCount();
    int answered = -1;
    Response<std::vector<StorageObjectAck>>* result = &saved;
    // Notes the first frame on which the answer is seen and keeps it. If no answer comes, the -1
    // stays and fails the comparison with the starting frame below.
    const auto watch = [&] {
        if (answered < 0 && !result->Failed()) {
            answered = Time::FrameCount();
        }
    };
    // Started by hand instead of through Await, because the result has to be looked at between
    // frames.
    const RoutineHandle run =
        StartRoutine(&_owner, service.Save(StorageEntry{.key = "k", .data = "1", .collection = "c"}, saved));
    // Looks once before another frame runs. An answer given while the routine was being started
    // would be recorded with the starting frame's number, and EXPECT_GT would catch it.
    watch();
    // The limit uses the real clock, since game time stands still at scale 0 and would not end the
    // loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (run.IsRunning() && std::chrono::steady_clock::now() < end) {
        RunFrames();
        watch();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(answered, started);
    EXPECT_FALSE(saved.Failed());
}

TEST_F(CloudStorageServiceTest, AnExpiredSessionIsRefusedWithoutACall)
{
    ServerSession session = SignIn(_provider);
    // Counted after signing in, so that the calls made by the sign-in are not taken for calls of
    // the service.
    const std::size_t calls = _server.Log().size();
    // One row per expiry time, with the other left as the sign-in gave it, so either one alone has
    // to be enough for a refusal. The access row uses the present second, so a time that has just
    // been reached counts as expired too.
    const struct {
        const char* what;
        std::int64_t authExpiresAt;
        std::int64_t refreshExpiresAt;
    } cases[] = {{"access", Time::UtcNow(), session.refreshExpiresAt}, {"refresh", session.authExpiresAt, 0}};
    for (const auto& test : cases) {
        // The table was filled from the untouched session, so writing both times on each round
        // undoes what the round before had changed.
        session.authExpiresAt = test.authExpiresAt;
        session.refreshExpiresAt = test.refreshExpiresAt;
        const CloudStorageService service(GameServerClient(Settings()), session);
        const Response<Json> loaded = Load<Json>(service, "k", "c");
        Response<std::vector<StorageObjectAck>> saved;
        Await(service.Save(StorageEntry{.key = "k", .data = "1", .collection = "c"}, saved));
        Response<> deleted;
        Await(service.Delete(StorageObjectId{.collection = "c", .key = "k"}, deleted));
        for (const std::optional<Failure>& failure : {loaded.Exception(), saved.Exception(), deleted.Exception()}) {
            ASSERT_TRUE(failure) << test.what;
            EXPECT_EQ(failure->kind, FailureKind::Session) << test.what;
            EXPECT_EQ(failure->message, "Unexpected session state. Session or refresh token expired.");
        }
    }
    EXPECT_EQ(_server.Log().size(), calls);
}

TEST_F(CloudStorageServiceTest, FailuresTellServerErrorsTimeoutsAndNoAnswerApart)
{
    const ServerSession session = SignIn(_provider);
    // Accepts connections and never says a word, so the TLS handshake runs out of time.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port. getsockname reads the chosen one back, and the
    // "hangs" settings need it.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // No accept call follows. The kernel completes connections for a listening socket by itself,
    // so the client connects and then waits for bytes that do not come.
    ASSERT_EQ(::listen(silent, 4), 0);
    socklen_t length = sizeof(address);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const TemporaryFolder other;
    // Started for its certificate alone: a client that is given this one cannot verify the
    // certificate that _server presents.
    const RunningGameServer stranger(StoreKind::Sqlite);

    GameServerSettings noHost = Settings();
    noHost.host = "";
    GameServerSettings hangs = Settings();
    hangs.port = ntohs(address.sin_port);
    // Far below the 20 seconds that Await allows, so the request's own timeout is what ends the
    // call.
    hangs.requestTimeoutSeconds = 0.3f;
    GameServerSettings closed = Settings();
    closed.port = 1;
    GameServerSettings untrusted = Settings();
    untrusted.certificate = stranger.CertificateFile();
    // The token's text changes but the expiry times do not, so the session passes the local check
    // and it is the server that turns it down.
    ServerSession forged = session;
    forged.authToken += "x";

    // The status is 0 wherever no HTTP answer arrived, whatever the reason, and holds the server's
    // code where one did.
    const struct {
        const char* what;
        GameServerSettings settings;
        ServerSession session;
        FailureKind kind;
        int status;
    } cases[] = {
        {"no host", noHost, session, FailureKind::HttpRequest, 0},
        {"a silent server", hangs, session, FailureKind::Cancelled, 0},
        {"a closed port", closed, session, FailureKind::HttpRequest, 0},
        {"a certificate that is not the server's", untrusted, session, FailureKind::HttpRequest, 0},
        {"a forged token", Settings(), forged, FailureKind::ServerError, 401},
    };
    const std::size_t calls = _server.Log().size();
    for (const auto& test : cases) {
        const Response<Json> loaded =
            Load<Json>(CloudStorageService(GameServerClient(test.settings), test.session), "k", "c");
        ASSERT_TRUE(loaded.Failed()) << test.what;
        EXPECT_EQ(loaded.Exception()->kind, test.kind) << test.what;
        EXPECT_EQ(loaded.Exception()->status, test.status) << test.what;
    }
    ::close(silent);
    EXPECT_EQ(_server.Log().size(), calls + 1) << "only the forged token reached the server";
    // No logged error may quote the token. The forged token starts with the real one, so this
    // search would find either of them.
    for (const std::string& error : TakeErrors()) {
        EXPECT_EQ(error.find(session.authToken), std::string::npos) << error;
    }
}

}
