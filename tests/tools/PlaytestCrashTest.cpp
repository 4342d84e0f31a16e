#include "playtest/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace Playtest {
namespace {

/// Every file of the folder but the tool's clock, with what it holds.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "playtest-clock") {
            std::ostringstream text;
            text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            contents[std::filesystem::relative(entry.path(), folder).string()] = text.str();
        }
    }
    return contents;
}

TEST(PlaytestCrashTest, ACrashLeavesTheDataFolderAsItWasAtThatMoment)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "dustreach-crash";
    for (const float seconds : {0.0f, 0.5f, 3.0f, 40.0f}) {
        std::filesystem::remove_all(folder);
        GameRun run({.dataFolder = folder});
        run.Start();
        run.RunSeconds(seconds);
        const auto atTheCrash = Contents(folder);
        run.Crash();
        EXPECT_EQ(Contents(folder), atTheCrash) << seconds << " s in";
    }
    std::filesystem::remove_all(folder);
}

}
}
