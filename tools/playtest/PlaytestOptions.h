#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Playtest {

struct PlaytestOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::optional<double> utc;
    int width = 540;
    int height = 960;
    int framesPerSecond = 60;
    std::filesystem::path configFile;
    std::optional<std::string> appVersion;
    bool isStrict = false;
    /// Ends the process at once, as a kill would, once that many frames have run; never without it.
    std::optional<int> killAfterFrames;
    /// Shows the game's desktop notifications on a private bus of the tool's own, which writes them down.
    bool hasNotificationBus = false;
};

/// A command that can't do what it says. It ends the script.
class Failure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
