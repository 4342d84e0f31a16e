/*
 * Signs a player in to the game server, by token when the provider is the Play Games one and
 * otherwise by a hash of the machine's id. Login checks the provider before it contacts the
 * server, and logs each failure that it leaves in the result.
 */
#include "cloud/AuthService.h"

#include "cloud/PlayGamesAuthProvider.h"

#include <fstream>
#include <openssl/sha.h>

namespace Varnek::Nimbrel::Authentication {

namespace {

using Utility::Responses::FailureKind;

void LogFailure(const Failure& failure)
{
    Log::Error("{}: {}", failure.TypeName(), failure.message);
}

}

std::string DeviceUniqueIdentifier()
{
    std::string machine;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        // The second file is tried when the first cannot be read or its first line is empty.
        if (std::ifstream stream(file); stream && std::getline(stream, machine) && !machine.empty()) {
            break;
        }
    }
    // Hashed with the game's name, so that the id says nothing that other programs on the machine could match.
    const std::string salted = "dustreach:" + machine;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    std::string hex;
    for (const unsigned char byte : digest) {
        // Two digits for each byte, so 0x0a gives 0a and the id is 64 characters long.
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

AuthService::AuthService(GameServerClient client)
    : _client(std::move(client))
{
}

Routine AuthService::Login(const IAuthProvider& provider, Response<ServerSession>& result) const
{
    if (!provider.Authenticated()) {
        const Failure failure{
            .kind = FailureKind::Authentication, .message = "Authentication failed: The user is not authenticated."};
        LogFailure(failure);
        result = failure;
        co_return;
    }
    // The provider's concrete type decides, so a new kind of provider signs in by device until it
    // gets a branch here.
    if (const auto* games = dynamic_cast<const Providers::PlayGamesAuthProvider*>(&provider)) {
        co_await _client.AuthenticateGames(games->Token().value_or(""), result);
    } else {
        co_await _client.AuthenticateDevice(DeviceUniqueIdentifier(), result);
    }
    if (result.Failed()) {
        LogFailure(*result.Exception());
    }
}

}
