#pragma once

#include "cloud/IAuthProvider.h"

#include <filesystem>

namespace Varnek::Nimbrel::Authentication::Providers {

using Utility::Responses::Response;

enum class SignInStatus : std::uint8_t { Success, InternalError, Canceled };

/// The games services' sign-in. On the desktop there are no games services: their place is taken by a local profile, a
/// player id and a secret that the first sign-in makes in an owner-only file of the config folder. The secret stands in
/// for the games services' token, so two machines with the same profile file sign in as the same player.
class PlayGamesAuthProvider final : public IAuthProvider {
public:
    static constexpr std::string_view ProfileFile = "games-profile.json";

    /// `$XDG_CONFIG_HOME/dustreach`, or `~/.config/dustreach`.
    [[nodiscard]] static std::filesystem::path DefaultProfileFolder();

    explicit PlayGamesAuthProvider(std::filesystem::path profileFolder = DefaultProfileFolder());

    /// None or empty until a sign-in succeeded.
    [[nodiscard]] const std::optional<std::string>& Token() const { return _token; }
    [[nodiscard]] const std::string& UserId() const { return _userId; }

    [[nodiscard]] bool Authenticated() const override { return _token && !_token->empty(); }
    /// Signs in again each time, and replaces the token and the user id.
    Routine Authenticate(Response<>& result) override;

private:
    struct Profile {
        std::string playerId;
        std::string secret;

        void Describe(Fields& fields);
    };

    [[nodiscard]] std::pair<SignInStatus, Profile> SignIn() const;

    std::filesystem::path _profileFolder;
    std::optional<std::string> _token;
    std::string _userId;
};

}
