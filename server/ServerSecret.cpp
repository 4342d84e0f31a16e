#include "server/ServerSecret.h"

#include "server/Tokens.h"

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

}

std::string LoadOrMakeTokenSecret(const std::filesystem::path& file)
{
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        const std::string secret = RandomHex(SecretBytes);
        const bool written = ::write(made, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
        const bool closed = ::fsync(made) == 0 && ::close(made) == 0;
        if (!written || !closed) {
            std::filesystem::remove(file);
            throw std::runtime_error(fmt::format("Cannot write the token secret to {}", file.string()));
        }
        return secret;
    }
    if (errno != EEXIST) {
        throw std::runtime_error(fmt::format("Cannot make the token secret file {}", file.string()));
    }
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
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
