/*
 * Works out where a game's data belongs, and reads and writes whole files there. `DefaultFolder`
 * asks the environment and the account, while `Read` and `Write` go through `PathOf`, which uses
 * the folder in the application's options.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Application.h"

#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace Engine::DataFolder {

namespace {

std::optional<std::filesystem::path> AbsoluteFolder(const char* text)
{
    if (!text || !*text || !std::filesystem::path(text).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(text);
}

}

std::filesystem::path DefaultFolder(std::string_view game)
{
    if (const auto dataHome = AbsoluteFolder(std::getenv("XDG_DATA_HOME"))) {
        return *dataHome / game;
    }
    auto home = AbsoluteFolder(std::getenv("HOME"));
    if (!home) {
        // Has no entry for a user that the system's account database doesn't know.
        const passwd* account = getpwuid(getuid());
        home = AbsoluteFolder(account ? account->pw_dir : nullptr);
    }
    if (!home) {
        throw std::runtime_error(
            "Neither HOME nor this account names a home folder to keep the saved game in: start with --data-dir.");
    }
    return *home / ".local/share" / game;
}

std::filesystem::path PathOf(std::string_view name)
{
    return Application::Current().Options().dataFolder / name;
}

std::optional<std::string> Read(std::string_view name)
{
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void Write(std::string_view name, std::string_view text)
{
    const std::filesystem::path path = PathOf(name);
    // Beside the target, since a rename can replace a file in one step only within one file
    // system.
    const std::filesystem::path draft = std::filesystem::path(path) += ".tmp";
    std::filesystem::create_directories(path.parent_path());

    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closed before the check, because the last bytes may fail only as they are flushed. After a
    // failure the old file is still whole.
    file.close();
    if (!file) {
        throw std::runtime_error("Cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

}
