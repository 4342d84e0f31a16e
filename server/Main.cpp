/*
 * Turns the command line, environment and settings file into a running game server. Options are
 * parsed first, and a missing server key or a request to print it ends the program before any
 * folder or store is touched. After that the data folder, the token secret and the store are made
 * ready in that order, and the store is handed over to the server. The main thread then stays in
 * Run until a signal handler, which finds the server through a global pointer, stops it.
 */
#include "server/GameServer.h"
#include "server/ServerSecret.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <iostream>
#include <mutex>
#include <sys/stat.h>

namespace {

using namespace Dustreach::Server;

// A signal handler gets no context of its own, so main sets this before it installs the handlers.
GameServer* Running = nullptr;

void StopOnSignal(int /*signal*/)
{
    if (Running) {
        Running->Stop();
    }
}

// Asks Linux for the running binary's own path, so the settings file is found beside it whatever
// the working directory. If the link cannot be read, the working directory stands in.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : program.parent_path();
}

// An empty XDG_DATA_HOME counts as unset. With it unset and HOME=/home/player, the result is
// /home/player/.local/share/dustreach-server; with neither set, it is a folder under the working
// directory.
std::filesystem::path DefaultDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = data && *data ? data : home ? std::filesystem::path(home) / ".local/share" : ".";
    return base / "dustreach-server";
}

}

int main(int argc, char** argv)
{
    ServerOptions options;
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::string postgres;
    std::string secretFile;
    // The parser fills plain numbers, which become durations again after parsing. The defaults
    // come out as 604800 and 2592000 seconds.
    long accessSeconds = options.accessLifetime.count();
    long refreshSeconds = options.refreshLifetime.count();

    CLI::App line("The cloud save's game server. docs/cloud.md describes its requests.");
    line.set_config("--settings", (ProgramFolder() / "dustreach-server.toml").string(),
        "Settings file: any option by its long name, as name = value");
    line.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    line.add_option("--port", options.port, "Port to listen on")->capture_default_str()->check(CLI::Range(0, 65535));
    line.add_option("--certificate", options.certificateFile, "TLS certificate (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    line.add_option("--private-key", options.privateKeyFile, "The certificate's private key (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    line.add_option("--data-dir", dataFolder, "Folder of the SQLite store and the token secret")->capture_default_str();
    line.add_option("--postgres", postgres, "A libpq connection string: keep the store in PostgreSQL instead")
        ->envname("DUSTREACH_SERVER_POSTGRES");
    line.add_option("--server-key", options.serverKey, "The key that clients must give to sign in")
        ->envname("DUSTREACH_SERVER_KEY");
    line.add_option("--token-secret", secretFile, "File of the secret that signs tokens; <data-dir>/token-secret");
    line.add_option("--access-seconds", accessSeconds, "Lifetime of an access token")->capture_default_str();
    line.add_option("--refresh-seconds", refreshSeconds, "Lifetime of a refresh token")->capture_default_str();
    line.add_option("--max-body", options.maxBodyBytes, "Bytes of the longest request body")->capture_default_str();
    line.add_option("--threads", options.threads, "Requests served at once")->capture_default_str();
    bool showKey = false;
    line.add_flag("--show-key", showKey, "Print the server key that clients must give, and stop");
    CLI11_PARSE(line, argc, argv);
    // Checked by hand rather than with required(), so that a key given as an empty string is
    // refused too.
    if (options.serverKey.empty()) {
        std::cerr << "No server key is set: give --server-key, or set server-key in the settings file." << std::endl;
        return EXIT_FAILURE;
    }
    if (showKey) {
        std::cout << options.serverKey << std::endl;
        return EXIT_SUCCESS;
    }
    options.accessLifetime = std::chrono::seconds(accessSeconds);
    options.refreshLifetime = std::chrono::seconds(refreshSeconds);

    // Declared outside the try block, so the mutex and the log outlive the server that uses them
    // and still serve the catch below.
    std::mutex logMutex;
    const ServerLog log = [&logMutex](const std::string& line) {
        const std::lock_guard lock(logMutex);
        std::cerr << fmt::format("{:%FT%TZ} {}", fmt::gmtime(std::time(nullptr)), line) << std::endl;
    };

    try {
        // The store, the secret and the folder that holds them are the owner's alone.
        ::umask(S_IRWXG | S_IRWXO);
        std::filesystem::create_directories(dataFolder);
        // create_directories leaves the mode of an existing folder alone, so it is set to 0700
        // here in either case.
        std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
        const std::string secret =
            LoadOrMakeTokenSecret(secretFile.empty() ? dataFolder / "token-secret" : std::filesystem::path(secretFile));
        // PostgreSQL gets as many connections as there are request threads. The data folder is
        // needed even then, since the token secret lives there by default.
        std::unique_ptr<IStore> store = postgres.empty() ? OpenSqliteStore((dataFolder / "cloud.db").string())
                                                         : OpenPostgresStore(postgres, options.threads);
        GameServer server(options, std::move(store), secret, log);
        Running = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        log(fmt::format("Serving on https://{}:{} with the {} store", options.host, options.port,
            postgres.empty() ? "SQLite" : "PostgreSQL"));
        const bool served = server.Run();
        Running = nullptr;
        return served ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        log(error.what());
        return EXIT_FAILURE;
    }
}
