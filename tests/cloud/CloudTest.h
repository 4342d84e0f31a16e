/*
 * Gives a cloud test a game server and a profile folder of its own, and turns routines that
 * advance frame by frame into calls that block. SignIn shows the order that is needed: the
 * provider authenticates first, and the login then uses that provider to get a session.
 */
#pragma once

#include "cloud/AuthService.h"
#include "cloud/CloudStorageService.h"
#include "cloud/PlayGamesAuthProvider.h"
#include "support/EngineTest.h"
#include "support/RunningGameServer.h"

namespace Cloud {

using namespace Varnek::Nimbrel;
using namespace Varnek::Nimbrel::Authentication;
using namespace Varnek::Nimbrel::Authentication::Providers;
using namespace Varnek::Nimbrel::Storage;
using Varnek::Nimbrel::Utility::Responses::FailureKind;

/// The cloud-save package against the real game server on loopback.
class CloudTest : public EngineTest {
protected:
    // Port and certificate come from the running server, so a test changes a copy of these
    // settings to make a connection fail in a chosen way.
    [[nodiscard]] GameServerSettings Settings() const
    {
        return {.host = "127.0.0.1",
            .port = _server.Port(),
            .serverKey = ShippedServerKey(),
            .certificate = _server.CertificateFile()};
    }

    /// Runs frames until the routine has ended, in real time, since the server answers in real time.
    void Await(Routine routine)
    {
        const RoutineHandle run = StartRoutine(&_owner, std::move(routine));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (run.IsRunning() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves this function but not its caller, which goes on with whatever
        // its Response holds.
        ASSERT_FALSE(run.IsRunning()) << "the call never ended";
    }

    ServerSession SignIn(PlayGamesAuthProvider& provider)
    {
        Response<> signedIn;
        Await(provider.Authenticate(signedIn));
        EXPECT_FALSE(signedIn.Failed());
        Response<ServerSession> session;
        // The temporary service and client live until the end of the whole statement, and so for
        // as long as Await is running the routine.
        Await(AuthService(GameServerClient(Settings())).Login(provider, session));
        EXPECT_FALSE(session.Failed()) << (session.Failed() ? session.Exception()->message : "");
        return session.Payload();
    }

    RunningGameServer _server{StoreKind::Sqlite};
    TemporaryFolder _profile;
};

}
