#pragma once

#include "cloud/GameServerClient.h"
#include "cloud/IAuthProvider.h"

namespace Varnek::Nimbrel::Authentication {

/// Turns a provider's sign-in into a session on the game server.
class AuthService {
public:
    explicit AuthService(GameServerClient client);

    [[nodiscard]] const GameServerClient& Client() const { return _client; }

    /// The provider must outlive the call. The games services' token signs in as that player; any other provider as
    /// this device. Either makes the account when there is none.
    Routine Login(const IAuthProvider& provider, Response<ServerSession>& result) const;

private:
    GameServerClient _client;
};

/// An identifier of this machine that stays the same from run to run, and tells nothing of the machine.
[[nodiscard]] std::string DeviceUniqueIdentifier();

}
