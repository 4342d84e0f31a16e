#include "server/ServerSecret.h"

#include "server/Tokens.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Dustreach::Server {

namespace {

constexpr int SecretBytes = 32;
constexpr std::size_t ShortestSecret = 32;

/// Writes a new secret beside the file and links it into place, so that the file appears whole or not at all: a
/// server started beside another on a new shared secret reads either none or the one that the other made.
void MakeTokenSecret(const std::filesystem::path& file)
{
    std::string draft = file.string() + ".XXXXXX";
    // mkstemp makes the file readable and writable by its owner alone.
    const int made = ::mkstemp(draft.data());
    if (made < 0) {
        throw std::runtime_error(fmt::format("Cannot make the token secret file {}", file.string()));
    }
    const std::string secret = RandomHex(SecretBytes);
    const bool written = ::write(made, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
    const bool closed = ::fsync(made) == 0 && ::close(made) == 0;
    const bool linked = written && closed && ::link(draft.c_str(), file.c_str()) == 0;
    const int linkError = errno;
    ::unlink(draft.c_str());
    if (!linked && !(written && closed && linkError == EEXIST)) {
        throw std::runtime_error(fmt::format("Cannot write the token secret to {}", file.string()));
    }
}

}

std::string LoadOrMakeTokenSecret(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            throw std::runtime_error(fmt::format("Cannot read the token secret file {}", file.string()));
        }
        MakeTokenSecret(file);
        if (::stat(file.c_str(), &status) != 0) {
            throw std::runtime_error(fmt::format("Cannot read the token secret file {}", file.string()));
        }
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw std::runtime_error(
            fmt::format("{} may be read by others than its owner: run chmod 600 on it, or remove it", file.string()));
    }
    std::ifstream stream(file);
    std::string secret;
    std::getline(stream, secret);
    if (secret.size() < ShortestSecret) {
        throw std::runtime_error(fmt::format("The token secret in {} is too short", file.string()));
    }
    return secret;
}

}
