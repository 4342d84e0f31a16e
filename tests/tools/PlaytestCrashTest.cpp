#include "playtest/GameRun.h"

#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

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

/// The files that are not alike in the two, each with its sizes: empty when the folders hold the same.
std::vector<std::string> Differences(
    const std::map<std::string, std::string>& one, const std::map<std::string, std::string>& other)
{
    std::set<std::string> names;
    for (const auto* folder : {&one, &other}) {
        for (const auto& [name, text] : *folder) {
            names.insert(name);
        }
    }
    const auto sizeIn = [](const auto& folder, const std::string& name) {
        const auto file = folder.find(name);
        return file == folder.end() ? std::string("none") : fmt::format("{} bytes", file->second.size());
    };
    std::vector<std::string> differences;
    for (const std::string& name : names) {
        if (!one.contains(name) || !other.contains(name) || one.at(name) != other.at(name)) {
            differences.push_back(fmt::format("{}: {} against {}", name, sizeIn(one, name), sizeIn(other, name)));
        }
    }
    return differences;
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

constexpr float WoodHandedAt = 10.0f;
constexpr float PlayedOn = 2.0f;

/// A new game in which the player is handed some wood 10 s in, and which goes on 2 s more: the wood's analytics
/// event still waits to be sent together with any like it, and the next save is not yet due.
void PlayWithSomethingPending(GameRun& run)
{
    run.Start();
    run.RunSeconds(WoodHandedAt);
    run.Get<InventoryModel>().Add(ItemId::Wood, 7, ResourceMovementSource::Debug);
    run.RunSeconds(PlayedOn);
}

[[noreturn]] void KillAfter(const std::filesystem::path& folder, int frames)
{
    GameRun run({.dataFolder = folder, .killAfterFrames = frames});
    PlayWithSomethingPending(run);
    run.RunSeconds(60.0f);
    std::abort();
}

int WoodAfterARestart(const std::filesystem::path& folder)
{
    GameRun run({.dataFolder = folder});
    run.Start();
    run.RunSeconds(10.0f);
    const int wood = run.Get<InventoryModel>().AmountOf(ItemId::Wood);
    run.Crash();
    return wood;
}

TEST(PlaytestCrashTest, ACrashLosesWhatAKillLosesAndNoMore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The killed game runs in a new process, which plays this test again up to the kill: it inherits the folder's
    // name, which holds the first process's id so that runs side by side keep apart.
    const std::string name = fmt::format("dustreach-kill-{}", getpid());
    setenv("DUSTREACH_KILL_FOLDER", name.c_str(), 0);
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / getenv("DUSTREACH_KILL_FOLDER");
    const int framesToTheEnd = RoundToInt((WoodHandedAt + PlayedOn) * PlaytestOptions().framesPerSecond);
    std::filesystem::remove_all(folder);
    EXPECT_EXIT(KillAfter(folder, framesToTheEnd), testing::KilledBySignal(SIGKILL), "");
    const auto afterAKill = Contents(folder);

    const auto endedBy = [&](void (GameRun::*end)()) {
        std::filesystem::remove_all(folder);
        GameRun run({.dataFolder = folder});
        PlayWithSomethingPending(run);
        (run.*end)();
        return Contents(folder);
    };
    EXPECT_THAT(Differences(endedBy(&GameRun::Crash), afterAKill), testing::IsEmpty());
    EXPECT_EQ(WoodAfterARestart(folder), 0) << "the wood came after the last save";

    // The way a player quits sends and saves what waited, so the two above had something to lose.
    const auto afterAQuit = endedBy(&GameRun::Quit);
    EXPECT_GT(afterAQuit.at("analytics.jsonl").size(), afterAKill.at("analytics.jsonl").size());
    EXPECT_EQ(WoodAfterARestart(folder), 7);
    std::filesystem::remove_all(folder);
}

}
}
