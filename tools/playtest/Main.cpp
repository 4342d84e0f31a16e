/*
 * Reads the command line, plays the script from a file or from standard input, and turns the
 * outcome into an exit status. A failed script, a wrong argument and an exception that gets this
 * far all end in EXIT_FAILURE. When no data folder is named, one is made for this run and removed
 * after it.
 */
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "dustreach-playtest-XXXXXX";
    // mkdtemp writes over the six X's in place, so the string must be writable, and it holds the
    // folder's real name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Can't make a temporary folder.");
    }
    return pattern;
}

bool Play(Playtest::PlaytestOptions options, std::istream& script)
{
    // Noted before the folder is filled in, so that a folder named on the command line is not
    // removed below.
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) {
        options.dataFolder = MakeTemporaryFolder();
    }
    // The Script is a temporary that is destroyed at the end of this statement, and so before its
    // data folder is removed.
    const bool hasPassed = Playtest::Script(options).Play(script);
    if (isTemporary) {
        std::filesystem::remove_all(options.dataFolder);
    }
    return hasPassed;
}

}

int main(int argumentCount, char** arguments)
{
    Playtest::PlaytestOptions options;
    // Starts from the default size, so that leaving out --size keeps it. "720x1280" becomes a
    // pair, which is copied back after parsing.
    std::pair size(options.width, options.height);
    std::string scriptFile;

    CLI::App line("Plays the real game from a script, with no display. docs/playtest.md has the commands.");
    line.add_option("script", scriptFile, "The script; standard input without one")->check(CLI::ExistingFile);
    line.add_option("--data-dir", options.dataFolder, "Where the save is kept; a new temporary folder without one");
    line.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    line.add_option("--utc", options.utc, "Unix seconds to start at; without it the folder's clock goes on");
    line.add_option("--size", size, "WxH of the screen")->delimiter('x')->check(CLI::Range(16, 8192));
    line.add_option("--fps", options.framesPerSecond, "Frames in a second of game time")->check(CLI::Range(1, 1000));
    line.add_option("--config", options.configFile, "JSON to lay over the remote configuration")
        ->check(CLI::ExistingFile);
    line.add_option("--app-version", options.appVersion, "The version that the game takes itself for");
    line.add_option("--kill-after", options.killAfterFrames, "Kill the process after that many frames")
        ->check(CLI::PositiveNumber);
    line.add_flag("--notification-bus", options.hasNotificationBus,
        "Show the desktop notifications on a private bus that the tool starts, and list them in the state");
    line.add_flag("--strict", options.isStrict, "Fail when the game logs an error that the script has not allowed");
    try {
        line.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives as a ParseError, with exit code 0. The library's other
        // codes all become EXIT_FAILURE.
        return line.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::tie(options.width, options.height) = size;

    try {
        std::ifstream file(scriptFile);
        return Play(options, scriptFile.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
