#include "BenchRun.h"
#include "engine/animation/Timeline.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/ScrollView.h"
#include "game/boot/Boot.h"
#include "game/bridges/cloud/CloudConflictData.h"
#include "game/cinematics/CinematicModelBase.h"
#include "game/flow/Game.h"
#include "game/flow/GameLoadingModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/meta/pass/BattlePassModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/perks/PerksWindow.h"
#include "game/ui/missions/DailyMissionsWindow.h"
#include "game/ui/pass/BattlePassWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "sdk/Plexora.h"

#include <chrono>
#include <filesystem>
#include <functional>

using namespace Engine;
using namespace Dustreach;

namespace {

/// A new game on a folder of its own, loaded, with the intro stopped.
class GameBenchRun {
public:
    /// The overrides are laid over the remote configuration, in its shape.
    explicit GameBenchRun(const Json& remoteConfig = {})
    {
        constexpr int plentyOfMegabytes = 8192;
        Device::SetMemoryMegabytes(plentyOfMegabytes, plentyOfMegabytes);
        if (!remoteConfig.IsNull()) {
            Plexora::OverrideConfig(remoteConfig);
        }
        _game = Boot();
        while (!IsLoaded()) {
            _run.RunFrame();
        }
        if (const auto* cinematics = _game->GetState().Find<CinematicModelBase>();
            cinematics && cinematics->PlayingCinematic()) {
            cinematics->PlayingCinematic()->Stop();
        }
        RunSeconds(1.0f);
    }

    template <class T>
    [[nodiscard]] T& Get() const
    {
        return _game->GetState().Get<T>();
    }

    [[nodiscard]] IModelsHolder& Models() const { return _game->GetState(); }

    void RunFrame() { _run.RunFrame(); }

    void RunSeconds(float seconds)
    {
        for (float passed = 0.0f; passed < seconds; passed += BenchRun::FrameSeconds) {
            _run.RunFrame();
        }
    }

    /// The list of the window on top, which the workload scrolls.
    [[nodiscard]] ScrollView& TopList() const
    {
        return *Get<UIModel>().GetWindowOnTop()->Host().FindInChildren<ScrollView>();
    }

private:
    struct DataFolder {
        DataFolder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "dustreach-bench-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
        }
        ~DataFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };

    [[nodiscard]] bool IsLoaded() const
    {
        const auto* loading = _game->GetState().Find<GameLoadingModel>();
        return loading && loading->IsLoadingFinished();
    }

    DataFolder _data;
    BenchRun _run{_data.path};
    Handle<Game> _game;
};

/// Scrolls from the top to the bottom and back in four seconds, one frame a step.
void ScrollEachFrame(benchmark::State& state, GameBenchRun& run, ScrollView& list)
{
    constexpr float StepsPerPass = 180.0f;
    float place = 1.0f;
    float step = -1.0f / StepsPerPass;
    for (auto _ : state) {
        place += step;
        if (place <= 0.0f || place >= 1.0f) {
            step = -step;
        }
        list.SetNormalizedPosition(AxisY, std::clamp(place, 0.0f, 1.0f));
        run.RunFrame();
    }
}

/// The inventory open, with this many spare pieces in its grid.
void OpenInventory(GameBenchRun& run, std::size_t pieces)
{
    const std::vector<ItemId> kinds{ItemId::AdventureHat, ItemId::AdventureTop, ItemId::Revolver};
    EquipmentManager& equipment = run.Get<InventoryModel>().GetEquipmentManager();
    // The first of each kind is worn, and the grid shows the rest.
    for (std::size_t index = 0; index < pieces + kinds.size(); ++index) {
        equipment.CreateNewEquipment(
            ResourceMovementSource::Debug, kinds[index % kinds.size()], Rarity::Common, Grade::GradeI, true);
    }
    run.Get<UIFacadeModel>().ShowInventoryWindow();
    run.RunSeconds(1.0f);
}

/// A frame of the inventory, scrolled, with 500 spare pieces in its grid.
void InventoryPieces500(benchmark::State& state)
{
    GameBenchRun run;
    OpenInventory(run, 500);
    ScrollEachFrame(state, run, run.TopList());
}
BENCHMARK(InventoryPieces500)->Name("inventory_pieces_500");

/// The painter's share of a frame of that inventory, standing still: walking the widgets, taking the shapes that it
/// kept, and drawing them. The driver's work is in it, so it is measured with calls that do nothing.
void InventoryPainted500(benchmark::State& state)
{
    GameBenchRun run;
    OpenInventory(run, 500);
    // A whole frame first, which makes the context and sends the pictures.
    Graphics::DrawUnseen();
    const Vec2 screen = Screen::Size();
    const CanvasView view{
        .viewProjection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), .pixelSize = screen};
    Painter& painter = PerRun<Painter>::Get();
    for (auto _ : state) {
        for (const Canvas* canvas : Canvas::InDrawingOrder()) {
            if (!canvas->IsInWorld()) {
                painter.Paint(*canvas, view);
            }
        }
    }
}
BENCHMARK(InventoryPainted500)->Name("inventory_painted_500");

/// A frame of the whole perk tree, scrolled, which binds rows anew as they come into sight.
void PerkRows240(benchmark::State& state)
{
    GameBenchRun run;
    run.Get<UIModel>().ShowWindow<Dustreach::UI::PerksWindow>(
        &run.Get<UIModel>(), ShowInHierarchyStrategy::HideAllCut, [&run](Dustreach::UI::PerksWindow& window) {
            window.Init(Make<Dustreach::UI::PerksWindowViewModel>(run.Models()));
        });
    run.RunSeconds(1.0f);
    ScrollEachFrame(state, run, run.TopList());
}
BENCHMARK(PerkRows240)->Name("perk_rows_240");

void ShowPassWindow(GameBenchRun& run)
{
    UIModel& ui = run.Get<UIModel>();
    ui.ShowWindow<Dustreach::UI::BattlePassWindow>(
        &ui, ShowInHierarchyStrategy::HideAllCut, [&run, &ui](Dustreach::UI::BattlePassWindow& window) {
            window.Init(Make<Dustreach::UI::BattlePassWindowViewModel>(
                run.Get<BattlePass::BattlePassModel>(), ui, run.Get<SettingsModel>(), run.Get<TimeModel>()));
        });
}

/// A frame of the trail pass's thirty rows of three cells, scrolled, which binds rows anew as they come into sight.
void PassRows30(benchmark::State& state)
{
    GameBenchRun run;
    ShowPassWindow(run);
    run.RunSeconds(1.0f);
    ScrollEachFrame(state, run, run.TopList());
}
BENCHMARK(PassRows30)->Name("pass_rows_30");

/// The day's missions of the prison, one of each kind with four kinds of reward, under a bar of seven milestones.
constexpr std::string_view SixMissions =
    R"({"rewards": {"items": [{"id": 0, "itemId": "DailyMissionsToken", "amount": 20},
        {"id": 1, "itemId": "Gems", "amount": 5}, {"id": 2, "itemId": "KeySilver", "amount": 1}],
        "coins": [{"id": 3, "minutes": 10}]},
      "stages": [{"scene": "PrisonScene", "missions": {"dailyLogin": [{"requirement": 1, "rewards": [0, 1, 2, 3]}],
        "breakObjects": [{"requirement": 50, "rewards": [0, 1, 2, 3]}], "killEnemies": [{"requirement": 5, "rewards": [0, 1, 2, 3]}],
        "collectIdleLoot": [{"requirement": 240, "rewards": [0, 1, 2, 3]}],
        "collectExpeditionLoot": [{"requirement": 1, "rewards": [0, 1, 2, 3]}],
        "completeExpeditions": [{"requirement": 1, "rewards": [0, 1, 2, 3]}]}}],
      "progression": {"progressItemId": "DailyMissionsToken", "milestones": [{"requirement": 40, "rewards": [1]},
        {"requirement": 80, "rewards": [2]}, {"requirement": 120, "rewards": [1]}, {"requirement": 160, "rewards": [2]},
        {"requirement": 200, "rewards": [1]}, {"requirement": 250, "rewards": [2]}, {"requirement": 300, "rewards": [3]}]}})";

/// False, with the benchmark skipped, when the game has not got the six missions.
bool HasSixMissions(benchmark::State& state, const GameBenchRun& run)
{
    if (run.Get<DailyMissions::DailyMissionsModel>().Missions().size() != 6) {
        state.SkipWithError("the prison has not got its six missions");
        return false;
    }
    return true;
}

void ShowMissionsWindow(GameBenchRun& run)
{
    UIModel& ui = run.Get<UIModel>();
    ui.ShowWindow<Dustreach::UI::DailyMissionsWindow>(
        &ui, ShowInHierarchyStrategy::HideAllCut, [&run, &ui](Dustreach::UI::DailyMissionsWindow& window) {
            window.Init(Make<Dustreach::UI::DailyMissionsWindowViewModel>(ui, run.Get<SettingsModel>(),
                run.Get<InventoryModel>(), run.Get<DailyMissions::DailyMissionsModel>(), run.Get<TimeModel>(),
                run.Get<FlyingResourcesFacadeModel>()));
        });
}

/// A frame of the day's missions, one of each kind with four kinds of reward, scrolled under the bar of milestones.
void MissionsRows6(benchmark::State& state)
{
    GameBenchRun run(Json().Set("game_config", Json().Set("dailyMissions", std::string(SixMissions))));
    if (!HasSixMissions(state, run)) {
        return;
    }
    ShowMissionsWindow(run);
    run.RunSeconds(1.0f);
    ScrollEachFrame(state, run, run.TopList());
}
BENCHMARK(MissionsRows6)->Name("missions_rows_6");

/// The longest frame of each opening, from the tap until the window has shown: its time is that of every later
/// opening, and "first" is the first one's, which also builds the window.
template <class Window>
void TimeOpenings(benchmark::State& state, GameBenchRun& run, const std::function<void()>& show)
{
    using Clock = std::chrono::steady_clock;
    constexpr float OpeningSeconds = 0.5f;
    bool isFirst = true;
    for (auto _ : state) {
        Clock::duration longest{};
        for (float passed = 0.0f; passed < OpeningSeconds; passed += BenchRun::FrameSeconds) {
            const Clock::time_point start = Clock::now();
            if (passed == 0.0f) {
                show();
            }
            run.RunFrame();
            longest = std::max(longest, Clock::now() - start);
        }
        const double seconds = std::chrono::duration<double>(longest).count();
        state.SetIterationTime(seconds);
        if (std::exchange(isFirst, false)) {
            state.counters["first"] = seconds;
        }
        run.Get<UIModel>().HideWindow<Window>();
        run.RunSeconds(OpeningSeconds);
    }
}

/// The longest frame of an opening of the day's missions.
void MissionsOpen(benchmark::State& state)
{
    GameBenchRun run(Json().Set("game_config", Json().Set("dailyMissions", std::string(SixMissions))));
    if (!HasSixMissions(state, run)) {
        return;
    }
    TimeOpenings<Dustreach::UI::DailyMissionsWindow>(state, run, [&run] { ShowMissionsWindow(run); });
}
BENCHMARK(MissionsOpen)->Name("missions_open")->UseManualTime();

/// A frame of the shop with every section open from the first task, scrolled through them all.
void ShopSections(benchmark::State& state)
{
    GameBenchRun run(Json().Set("game_config", Json().Set("tasksToUnlockShopCategories", std::string("{}"))));
    run.Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::None);
    run.RunSeconds(1.0f);
    ScrollEachFrame(state, run, run.TopList());
}
BENCHMARK(ShopSections)->Name("shop_sections");

/// The longest frame of an opening of the shop from the HUD, with every section open from the first task.
void ShopOpen(benchmark::State& state)
{
    GameBenchRun run(Json().Set("game_config", Json().Set("tasksToUnlockShopCategories", std::string("{}"))));
    TimeOpenings<Dustreach::UI::ShopWindow>(state, run,
        [&run] { run.Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::None); });
}
BENCHMARK(ShopOpen)->Name("shop_open")->UseManualTime();

/// The longest frame of an opening of the trail pass.
void PassOpen(benchmark::State& state)
{
    GameBenchRun run;
    TimeOpenings<Dustreach::UI::BattlePassWindow>(state, run, [&run] { ShowPassWindow(run); });
}
BENCHMARK(PassOpen)->Name("pass_open")->UseManualTime();

/// What a sign-in on a new game finds against the cloud's save from another device that has played on to the next
/// location: the two summaries that the conflict window shows.
std::shared_ptr<CloudConflictData> NewGameAgainstCloud()
{
    return std::make_shared<CloudConflictData>(CloudConflictData::ConflictData{
        .LocalSavePlayTime = 1.0, .CloudSavePlayTime = 2843.5, .LocalLocationId = 0, .CloudLocationId = 1});
}

void ShowConflictWindow(GameBenchRun& run, const std::shared_ptr<CloudConflictData>& conflict)
{
    UIModel& ui = run.Get<UIModel>();
    ui.ShowWindow<Dustreach::UI::CloudSaveConflictResolveWindow>(
        &ui, ShowInHierarchyStrategy::OnTop, [&ui, conflict](Dustreach::UI::CloudSaveConflictResolveWindow& window) {
            window.Init(Make<Dustreach::UI::CloudSaveConflictResolveViewModel>(ui, conflict));
        });
}

/// The longest frame of an opening of the cloud save's conflict, between a new game and a cloud save further on.
void ConflictOpen(benchmark::State& state)
{
    GameBenchRun run;
    const std::shared_ptr<CloudConflictData> conflict = NewGameAgainstCloud();
    TimeOpenings<Dustreach::UI::CloudSaveConflictResolveWindow>(
        state, run, [&run, &conflict] { ShowConflictWindow(run, conflict); });
}
BENCHMARK(ConflictOpen)->Name("conflict_open")->UseManualTime();

}
