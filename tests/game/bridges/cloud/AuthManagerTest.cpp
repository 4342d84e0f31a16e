/*
 * Checks how AuthManager restores, renews and ends a session, with requests going to a game server
 * run by the test. The fixture writes the connection settings, Restore builds a manager from a
 * token pair, and Settle runs frames while the answers come. Announced sessions collect in
 * _changes as a user id or "none", and the server's log and TakeErrors show what was asked and
 * reported. The game and the server have separate clocks, so a test that lets time pass chooses
 * which of them to move.
 */
#include "game/bridges/cloud/AuthManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ServiceSettings.h"
#include "support/EngineTest.h"
#include "support/RunningGameServer.h"

#include <functional>

namespace Dustreach::CloudSave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Varnek::Nimbrel::Utility::Responses::FailureKind;

/// The account session against the real game server, with the local profile in a folder of the test's.
class AuthManagerTest : public EngineTest {
protected:
    // Members are built before this body runs, so the server's port and certificate are already
    // known.
    AuthManagerTest() { UseServer(true); }

    void UseServer(bool hasHost) const
    {
        DataFolder::Write("services.json",
            Json::MakeObject()
                .Set("cloud",
                    Json::MakeObject()
                        .Set("host", hasHost ? "127.0.0.1" : "")
                        .Set("port", _server.Port())
                        .Set("certificate", _server.CertificateFile()))
                .ToString());
    }

    /// Makes the manager and lets its restore run to the end. Tokens of the server's shape are asked about, and the
    /// answer is announced, however late a busy machine gives it.
    AuthManager& Restore(const std::string& authToken, const std::string& refreshToken)
    {
        // Destroys the manager of the previous call, so a reference returned earlier must not be
        // relied on for the old session's state.
        _manager.emplace(authToken, refreshToken);
        _manager->SessionChanged.Subscribe(&_owner, [this](const GameServerClient&, const auto& session) {
            _changes.push_back(session ? session->userId : "none");
        });
        // Only a pair with a dot in both tokens is waited for. Without this test, a pair that is
        // never sent would use up all of Settle's frames waiting for a change.
        const bool asks = authToken.find('.') != std::string::npos && refreshToken.find('.') != std::string::npos;
        const std::size_t before = _changes.size();
        Settle({}, [&] { return !asks || _changes.size() > before; });
        return *_manager;
    }

    /// Runs frames, in real time, until the server has answered whatever was asked, or until the game has done so much.
    void Settle(Routine routine = {}, const std::function<bool()>& done = {})
    {
        const RoutineHandle run = StartRoutine(&_owner, std::move(routine));
        // Runs at least 100 frames, about 50 ms of sleep, so that late effects show even when the
        // routine ends at once. A condition that never comes true, as after a refused refresh,
        // which announces nothing, ends at 2000 frames without a failure.
        for (int frame = 0; frame < 2000 && (run.IsRunning() || frame < 100 || (done && !done())); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    ServerSession SignedInSession()
    {
        AuthManager& manager = Restore("", "");
        Response<> login;
        Settle(manager.Login(login));
        EXPECT_FALSE(login.Failed());
        // Forgets the sign-in's own announcement, so that tests see only what happens afterwards.
        _changes.clear();
        return manager.CurrentSession().value();
    }

    // Declared before the manager and so destroyed after it: the server outlives the client that
    // talks to it.
    RunningGameServer _server{StoreKind::Sqlite};
    std::optional<AuthManager> _manager;
    std::vector<std::string> _changes;
};

TEST_F(AuthManagerTest, EmptyOrUnreadableStoredTokensSignNobodyInAndAskNoServer)
{
    const std::pair<std::string, std::string> stored[] = {{"", ""}, {"a", ""}, {"not a token", "nor this"}};
    for (const auto& [auth, refresh] : stored) {
        const AuthManager& manager = Restore(auth, refresh);
        EXPECT_FALSE(manager.IsUserLoggedIn());
        EXPECT_EQ(manager.UserId(), "");
    }
    EXPECT_THAT(_server.Log(), IsEmpty());
    EXPECT_THAT(_changes, IsEmpty());
    // One error for three pairs: missing tokens pass silently, and only the pair that is present
    // but unreadable is reported.
    EXPECT_THAT(
        TakeErrors(), ElementsAre("CloudSync: the stored session tokens cannot be read, so nobody is signed in."));
}

TEST_F(AuthManagerTest, StoredTokensAreRefreshedOrAnExpiredPairSignsInAgain)
{
    const ServerSession session = SignedInSession();
    // Without this minute the renewed session could expire at the same moment as the old one, and
    // the comparison below would fail.
    _server.AdvanceClock(std::chrono::minutes(1));
    const AuthManager& refreshed = Restore(session.authToken, session.refreshToken);
    EXPECT_TRUE(refreshed.IsUserLoggedIn());
    EXPECT_EQ(refreshed.UserId(), session.userId);
    EXPECT_GT(refreshed.CurrentSession()->refreshExpiresAt, session.refreshExpiresAt) << "the session ends later";
    EXPECT_THAT(_changes, ElementsAre(session.userId));

    _changes.clear();
    // Copied, because the next Restore replaces the manager that holds it.
    const ServerSession latest = *refreshed.CurrentSession();
    // Both clocks move. With the server's alone, the game would still take its refresh token for a
    // good one and send it.
    Time::ShiftUtc(31.0 * 24 * 3600);
    _server.AdvanceClock(std::chrono::days(31));
    const AuthManager& again = Restore(latest.authToken, latest.refreshToken);
    EXPECT_TRUE(again.IsUserLoggedIn()) << "the local profile signed in once more";
    EXPECT_THAT(_changes, ElementsAre(session.userId));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AuthManagerTest, ARefusedRefreshLeavesThePlayerSignedOutAndSaysSo)
{
    const ServerSession session = SignedInSession();
    Response<> loggedOut;
    // The server ends the session, but the copied tokens still look valid by their dates, so the
    // next Restore sends them and is answered 401.
    Settle(_manager->LogOut(loggedOut));
    ASSERT_FALSE(loggedOut.Failed());
    _changes.clear();

    const AuthManager& manager = Restore(session.authToken, session.refreshToken);
    EXPECT_FALSE(manager.IsUserLoggedIn());
    EXPECT_THAT(_changes, IsEmpty()) << "nothing to store, so the tokens stay as they were";
    EXPECT_THAT(TakeErrors(),
        ElementsAre("CloudSync Session refresh and login failed. Please try again.", "The game server answered 401"));
}

TEST_F(AuthManagerTest, ASignOutTheServerRefusesStillSignsOutHere)
{
    const ServerSession session = SignedInSession();
    Response<> elsewhere;
    // A second client ends the session behind the manager's back, so the manager still believes it
    // is signed in when it asks to sign out.
    const GameServerClient client(ServiceSettings::Read<Varnek::Nimbrel::GameServerSettings>("cloud"));
    Settle(client.SessionLogout(session, elsewhere));
    ASSERT_FALSE(elsewhere.Failed()) << "another start with the same tokens signed the session out";

    Response<> loggedOut;
    Settle(_manager->LogOut(loggedOut));
    ASSERT_TRUE(loggedOut.Failed());
    EXPECT_EQ(loggedOut.Exception()->status, 401);
    EXPECT_FALSE(_manager->IsUserLoggedIn());
    EXPECT_FALSE(_manager->CurrentSession());
    EXPECT_THAT(_changes, ElementsAre("none"));
    EXPECT_THAT(TakeErrors(),
        ElementsAre("CloudSync: LogOut=> Exception Type ServerErrorResponse msg =>The game server answered 401"));
}

TEST_F(AuthManagerTest, WithNoServerSetNobodyIsContactedAndSignInFailsSoftly)
{
    const ServerSession session = SignedInSession();
    const std::size_t calls = _server.Log().size();
    // Settled before Restore makes the next manager; the call count taken above shows whether the
    // server hears from it.
    UseServer(false);
    AuthManager& manager = Restore(session.authToken, session.refreshToken);
    EXPECT_FALSE(manager.IsUserLoggedIn());
    Response<> login;
    Settle(manager.Login(login));
    ASSERT_TRUE(login.Failed());
    EXPECT_EQ(login.Exception()->kind, FailureKind::HttpRequest);
    EXPECT_FALSE(manager.IsUserLoggedIn());
    EXPECT_EQ(_server.Log().size(), calls);
    // Whatever is reported, neither the refresh token nor the server key may appear in the text.
    for (const std::string& error : TakeErrors()) {
        EXPECT_EQ(error.find(session.refreshToken), std::string::npos) << error;
        EXPECT_EQ(error.find(ShippedServerKey()), std::string::npos) << error;
    }
}

}
}
