/*
 * Checks how a store keeps, extends and forgets sessions, calling it without a server in between
 * and running the same steps on SQLite and Postgres. SetUp opens the store, and times are plain
 * numbers passed in by the test.
 */
#include "server/Store.h"
#include "server/Tokens.h"
#include "support/RunningGameServer.h"

#include <gmock/gmock.h>

using namespace Dustreach::Server;

class StoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        if (const std::string why = RunningGameServer::WhyUnavailable(GetParam()); !why.empty()) {
            GTEST_SKIP() << why;
        }
        // The Postgres connection is dereferenced unchecked, which relies on the skip above.
        _store = GetParam() == StoreKind::Sqlite ? OpenSqliteStore((_folder.Path() / "cloud.db").string())
                                                 : OpenPostgresStore(*TestPostgresConnection(), 2);
    }

    // Declared before the store, so that it is destroyed after it and the database file outlasts
    // its user.
    TemporaryFolder _folder;
    std::unique_ptr<IStore> _store;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
    [](const auto& info) { return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres"; });

TEST_P(StoreTest, ASignInForgetsThePlayersEndedSessionsAndNoOneElses)
{
    const std::string player = _store->FindOrCreateAccount("device", RandomHex(8));
    const std::string other = _store->FindOrCreateAccount("device", RandomHex(8));
    const std::string ended = RandomHex(8);
    const std::string running = RandomHex(8);
    const std::string othersEnded = RandomHex(8);
    _store->AddSession(ended, player, 100, 0);
    _store->AddSession(running, player, 100, 0);
    _store->AddSession(othersEnded, other, 100, 0);
    EXPECT_TRUE(_store->ExtendSession(running, player, 300));
    EXPECT_FALSE(_store->ExtendSession(running, other, 900)) << "a session belongs to its player";
    EXPECT_FALSE(_store->ExtendSession(RandomHex(8), player, 900)) << "no such session";

    // Signing in at 200 drops the player's session that ended at 100 and keeps the one extended to
    // 300. The other player's also ended at 100 but stays, and IsSessionLive, which is given no
    // time, still reports it.
    _store->AddSession(RandomHex(8), player, 500, 200);

    EXPECT_FALSE(_store->IsSessionLive(ended, player));
    EXPECT_TRUE(_store->IsSessionLive(running, player));
    EXPECT_TRUE(_store->IsSessionLive(othersEnded, other)) << "only the player's own are forgotten";
    EXPECT_FALSE(_store->IsSessionLive(running, other)) << "a session belongs to its player";
}
