#include "engine/Engine.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

/// The folders of src/game/, lowest first. A file may include its own line and those before it.
const std::vector<std::vector<std::string_view>> Layers = {
    {"Prelude.h", "flow/", "models/", "bridges/", "graphics/"},
    {"items/"},
    {"ui/common/"},
    {"gameplay/", "world/"},
    {"sounds/", "analytics/"},
    {"expeditions/", "shop/", "meta/"},
    {"ui/", "cinematics/", "developer/"},
    {"boot/"},
};

struct Edge {
    std::string_view from;
    std::string_view to;
};

/// Where a .cpp file may reach upward, each given by the beginnings of two paths. Headers never may.
constexpr Edge AllowedUpward[] = {
    // The furthest location that the story has reached is the last that keeps a task of its own.
    {"flow/GlobalProgressModel.cpp", "gameplay/GameplaySessionModel.h"},
    // The settings model numbers the story's tasks.
    {"models/SettingsModel.cpp", "gameplay/tasks/"},
    // Ads and vibration count session time; ads also start at a task, and open their countdown.
    {"bridges/PlexoraModel.cpp", "gameplay/SessionClock.h"},
    {"bridges/PlexoraModel.cpp", "gameplay/tasks/TasksSettings.h"},
    {"bridges/PlexoraModel.cpp", "ui/hud/ads/"},
    // A run's scene may show interstitials before the story has come that far.
    {"bridges/PlexoraModel.cpp", "expeditions/ExpeditionsSettings.h"},
    // A link that is not set up says so in a toast.
    {"bridges/PlexoraModel.cpp", "ui/common/FloatingTextPanel.h"},
    {"models/device/HapticModel.cpp", "gameplay/SessionClock.h"},
    // The save coordinator makes the cloud save, syncs it when the task changes, and holds syncs back while a
    // cinematic has taken control. A cloud save that it takes clears the progress kept for each location.
    {"models/saving/SavingModel.cpp", "ui/cloud/CloudStorage.h"},
    {"models/saving/SavingModel.cpp", "gameplay/GameplaySessionModel.h"},
    {"models/saving/SavingModel.cpp", "cinematics/CinematicModelBase.h"},
    {"models/saving/SavingModel.cpp", "cinematics/locations/LocationCinematicFields.h"},
    // Coin rewards grow with the expeditions that the player has completed.
    {"items/rewards/RewardsFactory.cpp", "meta/statistics/DailyStatistics.h"},
    // So do the coins that an enemy drops.
    {"world/enemies/EnemiesSpawnModel.cpp", "meta/statistics/DailyStatistics.h"},
    {"world/enemies/EnemyDropsProvider.cpp", "meta/statistics/DailyStatistics.h"},
    // The tool booster can be bought for good.
    {"gameplay/gathering/BoostersModel.cpp", "shop/StoreModel.h"},
    // A change of combat power is shown in the HUD's report.
    {"items/StatsReportModel.cpp", "ui/hud/power/"},
    // A crafter's row may be locked during a stretch of tasks.
    {"items/crafting/CrafterNPC.cpp", "gameplay/tasks/"},
    // A scavenged loot is shown over the hunter's window, and flies into it.
    {"expeditions/scavenge/ScavengeRewardController.cpp", "ui/scavenge/ScavengeWindow.h"},
    // A run's model opens its results window.
    {"expeditions/ExpeditionsModel.cpp", "ui/expeditions/ExpeditionResultsWindow.h"},
    // Analytics report the start and end of runs.
    {"analytics/AnalyticsModel.cpp", "expeditions/ExpeditionsFacadeModel.h"},
    // A run's results wait until nothing covers the HUD.
    {"expeditions/AbstractExpeditionModel.cpp", "ui/hud/GameplayWindow.h"},
    // The mines' context also holds their cinematics, and a death there shows the cinematic window.
    {"expeditions/mines/", "cinematics/AlienMinesSceneContext.h"},
    {"expeditions/ExpeditionChestsModel.cpp", "cinematics/AlienMinesSceneContext.h"},
    {"expeditions/mines/AlienMinesCharacterDeathProcessor.cpp", "cinematics/windows/CinematicWindow.h"},
    // A special offer pops up over the HUD, and only there.
    {"shop/offers/SpecialOffersModel.cpp", "ui/hud/GameplayWindow.h"},
    {"shop/offers/SpecialOfferProcessors.cpp", "ui/shop/offers/SpecialOfferWindow.h"},
    // The pass shows what a claim gave over its own window, and the rewards fly into it.
    {"meta/pass/BattlePassModel.cpp", "ui/pass/BattlePassWindow.h"},
    // So do the milestones of the day's missions, once their tokens land on its bar.
    {"meta/missions/DailyMissionsModel.cpp", "ui/missions/DailyMissionsWindow.h"},
    // The mines open their results window.
    {"expeditions/mines/AlienMinesModel.cpp", "ui/expeditions/mines/"},
};

int LayerOf(std::string_view path)
{
    for (int layer = 0; layer < std::ssize(Layers); ++layer) {
        if (std::ranges::any_of(Layers[layer], [&](std::string_view folder) { return path.starts_with(folder); })) {
            return layer;
        }
    }
    throw std::invalid_argument(fmt::format("game/{} is in no layer", path));
}

// A listing names a file or a narrow folder on both ends, never a whole layer or everything.
static_assert(
    std::ranges::none_of(AllowedUpward, [](const Edge& edge) { return edge.from.empty() || edge.to.empty(); }));

bool Allows(const Edge& edge, std::string_view file, std::string_view included)
{
    return file.ends_with(".cpp") && file.starts_with(edge.from) && included.starts_with(edge.to);
}

std::vector<std::string> GameIncludesOf(const fs::path& file)
{
    constexpr std::string_view prefix = "#include \"game/";
    std::vector<std::string> includes;
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
        if (line.starts_with(prefix)) {
            includes.push_back(line.substr(prefix.size(), line.rfind('"') - prefix.size()));
        }
    }
    return includes;
}

TEST(LayersTest, TheGameIncludesUpwardOnlyWhereThatIsListed)
{
    const fs::path game = fs::canonical(Engine::Application::ProgramFolder() / "content").parent_path() / "src/game";
    std::vector<bool> isUsed(std::size(AllowedUpward));
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string file = entry.path().lexically_relative(game);
        for (const std::string& included : GameIncludesOf(entry.path())) {
            if (LayerOf(included) <= LayerOf(file)) {
                continue;
            }
            bool isListed = false;
            for (std::size_t edge = 0; edge < std::size(AllowedUpward); ++edge) {
                if (Allows(AllowedUpward[edge], file, included)) {
                    isUsed[edge] = isListed = true;
                }
            }
            if (!isListed) {
                ADD_FAILURE() << file << " includes " << included << ": move one of them, or list the edge";
            }
        }
    }
    for (std::size_t edge = 0; edge < std::size(AllowedUpward); ++edge) {
        EXPECT_TRUE(isUsed[edge]) << "Nothing includes along " << AllowedUpward[edge].from << " -> "
                                  << AllowedUpward[edge].to << " any more: drop the listing";
    }
}

}
