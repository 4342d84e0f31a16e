/*
 * Follows a player's sign-in from the profile file to a session, then the session through
 * restoring, refreshing and logging out. The last test covers the file in which credentials are
 * kept when no keyring is used. Profiles and credentials live in temporary folders, so a second
 * folder can play another machine or another player.
 */
#include "CloudTest.h"

#include "cloud/CredentialStore.h"

#include <sys/stat.h>

namespace Cloud {

using testing::IsEmpty;

class SignInTest : public CloudTest {};

TEST_F(SignInTest, TheLocalProfileIsMadeOnceOwnerOnlyAndSignsInTheSamePlayerAnywhere)
{
    PlayGamesAuthProvider provider(_profile.Path());
    EXPECT_FALSE(provider.Authenticated());
    const ServerSession first = SignIn(provider);
    const std::filesystem::path file = _profile.Path() / PlayGamesAuthProvider::ProfileFile;
    // Compares the whole mode, which has to be exactly 0600. One more bit for the group or for
    // others fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(provider.Authenticated());
    EXPECT_FALSE(provider.UserId().empty());

    // Another machine, given a copy of the profile file.
    const TemporaryFolder machine;
    // On POSIX systems copy_file gives the copy the mode of its source. That matters here, as a
    // profile that the group may read is refused.
    std::filesystem::copy_file(file, machine.Path() / PlayGamesAuthProvider::ProfileFile);
    PlayGamesAuthProvider elsewhere(machine.Path());
    const ServerSession second = SignIn(elsewhere);
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(elsewhere.Token(), provider.Token());

    const TemporaryFolder stranger;
    PlayGamesAuthProvider someoneElse(stranger.Path());
    // This folder starts without a profile, so signing in makes a new one, and with it another
    // player.
    EXPECT_NE(SignIn(someoneElse).userId, first.userId);
}

TEST_F(SignInTest, AProfileOthersMayReadOrThatIsGarbledSignsNobodyIn)
{
    // The first row has well-formed contents, so just its mode can be the reason for the refusal.
    // The other rows have a strict mode, so there it must be the contents.
    const struct {
        const char* what;
        std::string text;
        std::filesystem::perms permissions;
    } cases[] = {
        {"readable by the group", R"({"playerId": "p", "secret": "s"})",
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read},
        {"garbled", "{\"playerId", std::filesystem::perms::owner_read},
        {"no secret", R"({"playerId": "p"})", std::filesystem::perms::owner_read},
    };
    for (const auto& test : cases) {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / PlayGamesAuthProvider::ProfileFile;
        // Written before the mode is set, because the modes in the table take away the owner's
        // right to write.
        folder.Write(PlayGamesAuthProvider::ProfileFile, test.text);
        std::filesystem::permissions(file, test.permissions);
        PlayGamesAuthProvider provider(folder.Path());
        Response<> result;
        Await(provider.Authenticate(result));
        ASSERT_TRUE(result.Failed()) << test.what;
        EXPECT_FALSE(provider.Authenticated()) << test.what;
        Response<ServerSession> session;
        // Logging in after a failed authentication must end in a failure of its own, not in a
        // session.
        Await(AuthService(GameServerClient(Settings())).Login(provider, session));
        ASSERT_TRUE(session.Failed()) << test.what;
        EXPECT_EQ(session.Exception()->message, "Authentication failed: The user is not authenticated.");
    }
    EXPECT_THAT(
        TakeErrors(), testing::Contains("AuthenticationFailure: Authentication failed with status: InternalError"));
}

TEST_F(SignInTest, ASessionIsRestoredFromItsTokensAloneOrNotAtAll)
{
    PlayGamesAuthProvider provider(_profile.Path());
    const ServerSession session = SignIn(provider);
    const std::optional<ServerSession> restored = ServerSession::Restore(session.authToken, session.refreshToken);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->userId, session.userId);
    // Restore is given nothing but the two tokens, so the expiry time must have come out of the
    // access token: the server's clock plus its default lifetime.
    EXPECT_EQ(restored->authExpiresAt, _server.Now() + Dustreach::Server::ServerOptions{}.accessLifetime.count());
    EXPECT_FALSE(restored->IsExpired());

    // Every pair holds at least one token that cannot be read. A good refresh token does not make
    // up for a bad access token, nor the other way round.
    const std::pair<std::string, std::string> unreadable[] = {{"", ""}, {"garbage", session.refreshToken},
        {session.authToken, "e30.x"}, {"bm90IGpzb24.x", session.refreshToken}};
    for (const auto& [auth, refresh] : unreadable) {
        EXPECT_FALSE(ServerSession::Restore(auth, refresh)) << auth << " / " << refresh;
    }

    Response<ServerSession> refreshed;
    // The server accepts the restored session for a refresh, so restoring yields a working session
    // and not just matching fields.
    Await(GameServerClient(Settings()).SessionRefresh(*restored, refreshed));
    ASSERT_FALSE(refreshed.Failed());
    Response<> loggedOut;
    Await(GameServerClient(Settings()).SessionLogout(refreshed.Payload(), loggedOut));
    EXPECT_FALSE(loggedOut.Failed());
    Response<ServerSession> again;
    // The same session that was just logged out is refused with 401, so logging out takes effect
    // on the server and does not merely forget the tokens here.
    Await(GameServerClient(Settings()).SessionRefresh(refreshed.Payload(), again));
    ASSERT_TRUE(again.Failed());
    EXPECT_EQ(again.Exception()->status, 401);
}

TEST_F(SignInTest, CredentialsWithoutAKeyringStayInAnOwnerOnlyFileOfTheirFolder)
{
    const TemporaryFolder first;
    const TemporaryFolder second;
    // The false keeps the store off the keyring even on a machine that has one, so the test
    // behaves alike everywhere.
    CredentialStore store(first.Path(), false);
    CredentialStore other(second.Path(), false);
    EXPECT_FALSE(store.UsesKeyring());
    EXPECT_FALSE(store.Read("token"));

    EXPECT_TRUE(store.Write("token", "abc"));
    EXPECT_TRUE(store.Write("refresh", "def"));
    EXPECT_EQ(store.Read("token"), "abc");
    EXPECT_FALSE(other.Read("token"));
    EXPECT_EQ(std::filesystem::status(first.Path() / CredentialStore::FileName).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    store.Delete("token");
    EXPECT_FALSE(store.Read("token"));
    // A new store reads the remaining entry from disk, which shows that deleting one entry leaves
    // its neighbour in the file.
    EXPECT_EQ(CredentialStore(first.Path(), false).Read("refresh"), "def");
}

}
