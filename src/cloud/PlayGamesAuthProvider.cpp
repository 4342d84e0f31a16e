/*
 * Signs the player in from a local profile file, which the first sign-in creates with a random
 * player id and secret. Authenticate calls SignIn, which either writes a new profile or reads the
 * existing one, and copies the secret and player id into the provider once both the status and the
 * secret are good. Its failures pass through one helper that logs them too.
 */
#include "cloud/PlayGamesAuthProvider.h"

#include <fcntl.h>
#include <fstream>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Varnek::Nimbrel::Authentication::Providers {

namespace {

using Utility::Responses::Failure;
using Utility::Responses::FailureKind;

constexpr int SecretBytes = 32;
constexpr int PlayerIdBytes = 8;

std::string_view StatusName(SignInStatus status)
{
    switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

// Gives two hex digits for each byte, so 8 bytes become 16 characters and 32 become 64. None when
// the random generator fails, so that no predictable value is used.
std::optional<std::string> RandomHex(int bytes)
{
    std::string random(static_cast<std::size_t>(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1) {
        return std::nullopt;
    }
    std::string hex;
    for (const char byte : random) {
        // The cast matters where char is signed: a byte of 0xff would otherwise be formatted as a
        // negative number and not as ff.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

Failure AuthenticationFailure(std::string message)
{
    Failure failure{.kind = FailureKind::Authentication, .message = std::move(message)};
    Log::Error("{}: {}", failure.TypeName(), failure.message);
    return failure;
}

/// Writes the file only if there is none, readable by its owner alone.
bool WriteNew(const std::filesystem::path& file, const std::string& text)
{
    // O_EXCL makes the check and the creation one step, so an existing profile is never
    // overwritten. The mode is given at creation, so the file is at no moment open to others.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::fsync(descriptor) == 0 && ::close(descriptor) == 0;
    // A partly written file must not stay: the next sign-in would find it, try to read it, and
    // never make a new one.
    if (!written || !closed) {
        std::filesystem::remove(file);
    }
    return written && closed;
}

}

void PlayGamesAuthProvider::Profile::Describe(Fields& fields)
{
    fields.Optional("playerId", playerId);
    fields.Optional("secret", secret);
}

// An empty XDG_CONFIG_HOME counts as unset. With neither variable set, the folder is dustreach
// below the working directory.
std::filesystem::path PlayGamesAuthProvider::DefaultProfileFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = config && *config ? config
        : home                                           ? std::filesystem::path(home) / ".config"
                                                         : ".";
    return base / "dustreach";
}

PlayGamesAuthProvider::PlayGamesAuthProvider(std::filesystem::path profileFolder)
    : _profileFolder(std::move(profileFolder))
{
}

// The token and user id change only after both checks, so a failed attempt leaves those of an
// earlier sign-in in place, and Authenticated may still be true.
Routine PlayGamesAuthProvider::Authenticate(Response<>& result)
{
    const auto [status, profile] = SignIn();
    if (status != SignInStatus::Success) {
        result = AuthenticationFailure(fmt::format("Authentication failed with status: {}", StatusName(status)));
        co_return;
    }
    // A profile just made always has a secret, but one read from disk may lack it, as SignIn only
    // insists on the player id.
    if (profile.secret.empty()) {
        result = AuthenticationFailure("Failed to retrieve token");
        co_return;
    }
    _token = profile.secret;
    _userId = profile.playerId;
    result = Response<>();
}

std::pair<SignInStatus, PlayGamesAuthProvider::Profile> PlayGamesAuthProvider::SignIn() const
{
    const std::filesystem::path file = _profileFolder / ProfileFile;
    std::error_code error;
    // With an error code these calls don't throw; a folder that can't be made shows up below as a
    // file that can't be opened.
    std::filesystem::create_directories(_profileFolder, error);
    if (!std::filesystem::exists(file, error)) {
        const std::optional<std::string> playerId = RandomHex(PlayerIdBytes);
        const std::optional<std::string> secret = RandomHex(SecretBytes);
        Profile made{.playerId = playerId.value_or(""), .secret = secret.value_or("")};
        // Two first sign-ins at once: the one that lost reads the winner's file below.
        if (playerId && secret && WriteNew(file, ToJsonText(made))) {
            return {SignInStatus::Success, made};
        }
    }
    struct stat status {};
    // Any permission bit for group or others rules the file out: 0600 passes, while 0640 leaves
    // 0040 and is refused. A file that could not be made ends here too, because stat fails.
    if (::stat(file.c_str(), &status) != 0 || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::Error("{} may be read by others than its owner, so it is not used: run chmod 600 on it", file.string());
        return {SignInStatus::InternalError, {}};
    }
    std::ifstream stream(file);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    Profile profile;
    if (!FromJsonText(text, profile) || profile.playerId.empty()) {
        return {SignInStatus::InternalError, {}};
    }
    return {SignInStatus::Success, profile};
}

}
