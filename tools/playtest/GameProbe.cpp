/*
 * Answers questions about a running game by looking its models up afresh at each call; between
 * calls it holds only a reference to the run, which must outlive it. State gathers the answers of
 * the smaller readers into one JSON snapshot, and Value walks a dotted path through that snapshot.
 * HasControl, HasPopUp and HasEnded rest on the window names from Windows, and HasEnded on Task as
 * well. Many readers fall back to a default where a model does not exist yet, so that a snapshot
 * can also be taken early in a run.
 */
#include "playtest/GameProbe.h"

#include "desktop-bus/PrivateBus.h"
#include "engine/platform/DeviceNotifications.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/flow/Game.h"
#include "game/flow/GameLoadingModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/character/Character.h"
#include "game/items/InventoryModel.h"
#include "game/models/PlexoraConfig.h"
#include "game/models/UIModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/cloud/CloudStorage.h"
#include "game/world/Health.h"
#include "game/world/enemies/AoeIndicator.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/legs/MimicLeg.h"
#include "sdk/PlexoraManager.h"

#include <unistd.h>

#include <charconv>
#include <fstream>

namespace Playtest {

namespace {

// Goes one level down: by key, or by position when the value is an array. The result refers into
// `from`, so it lives no longer than that.
const Json& Step(const Json& from, std::string_view name)
{
    if (!from.IsArray()) {
        return from[name];
    }
    // from_chars leaves the index alone when the name does not start with a number, so such a name
    // ends one past the last item rather than at the first.
    std::size_t index = from.Items().size();
    std::from_chars(name.begin(), name.end(), index);
    return from[index];
}

/// What the process holds in memory, from the second field of /proc/self/statm (in pages).
long ResidentKilobytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // With pages of 4096 bytes, 1000 pages are 4000 kilobytes. An unreadable file leaves the count
    // at 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}

bool GameProbe::HasControl() const
{
    const auto* loading = _run.Find<GameLoadingModel>();
    // The order matters: the models fetched with Get, here and below, are asked for only once
    // loading has finished and the state is loaded.
    if (!loading || !loading->IsLoadingFinished() || !_run.IsStateLoaded()
        || _run.Get<SceneSwitchingModel>().IsSwitchingInProgress()) {
        return false;
    }
    const UIModel& ui = _run.Get<UIModel>();
    const UIEntity* top = ui.GetWindowOnTop();
    const auto holdsThePlayer = [](const std::string& window) {
        return window.ends_with("LoadingWindow") || window == "CinematicWindow";
    };
    // An empty window stack counts as control, and so does a pop-up that is fully visible;
    // HasPopUp tells the two apart. A window still on its way in or out does not.
    return ui.AreAllWindowsCommandsExecuted() && (!top || top->IsFullyVisible())
        && std::ranges::none_of(Windows(), holdsThePlayer);
}

bool GameProbe::HasPopUp() const
{
    const std::vector<std::string> windows = Windows();
    // The last name is the top window. Anything there but the HUD counts, a cinematic or loading
    // window too; an empty stack does not.
    return !windows.empty() && windows.back() != "GameplayWindow";
}

bool GameProbe::HasEnded() const
{
    if (std::ranges::count(Windows(), "GameEndWindow") > 0) {
        return true;
    }
    // The last location's ending leaves the player where it played, with no task; a run from there is still play.
    const auto* progress = _run.Find<GlobalProgressModel>();
    const auto* runs = _run.Find<ExpeditionsFacadeModel>();
    // Task is also negative while no session is loaded, so the completed scene has to be checked
    // with it. Without an expeditions model, no run is taken to be active.
    return progress && progress->CurrentScene() == Scene::GameCompletedScene && Task() < 0
        && !(runs && runs->IsExpeditionActive());
}

std::string GameProbe::SceneName() const
{
    const auto* scenes = _run.Find<ScenesModel>();
    return EnumName(scenes ? scenes->CurrentScene() : Scene::PersistentScene);
}

int GameProbe::Task() const
{
    const auto* session = _run.Find<Gameplay::GameplaySessionModel>();
    // An absent session and one that is still loading both give -1, the rule by which
    // GameRun::NoteTask skips a frame too.
    return session && session->IsLoaded() ? session->CurrentAbsoluteTaskNumber() : -1;
}

std::string GameProbe::TaskText() const
{
    const auto* session = _run.Find<Gameplay::GameplaySessionModel>();
    return session && session->CurrentTask() ? session->CurrentTask()->Description() : std::string();
}

Vec3 GameProbe::Position() const
{
    const auto* scenes = _run.Find<ScenesModel>();
    const auto* context = scenes ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    return context && context->GetCharacter() ? context->GetCharacter()->Host().Position() : Vec3();
}

std::vector<std::string> GameProbe::Windows() const
{
    std::vector<std::string> names;
    if (const auto* ui = _run.Find<UIModel>()) {
        for (const Handle<UIEntity>& window : ui->Windows()) {
            // typeid on the object itself gives its most derived type, so the names are those of
            // the concrete windows, which HasControl, HasPopUp and HasEnded compare with.
            names.push_back(TypeName(typeid(*window)));
        }
    }
    return names;
}

Json GameProbe::Items() const
{
    Json items = Json::MakeObject();
    if (const auto* inventory = _run.Find<InventoryModel>(); inventory && inventory->IsLoaded()) {
        for (const Ref<IItem>& item : inventory->ExistingItems()) {
            items.Set(EnumName(item->Id()), item->Amount());
        }
        for (const Ref<IEquipment>& piece : inventory->GetEquipmentManager().GetAllEquipment()) {
            // Equipment is listed piece by piece, so each piece adds one to what already stands
            // under its name: a count of 2 becomes 3.
            items.Set(EnumName(piece->Id()), items[EnumName(piece->Id())].AsInteger() + 1);
        }
    }
    return items;
}

Json GameProbe::Enemies() const
{
    std::vector<std::string> types;
    // One entry for each alien, so three of a kind appear three times.
    for (const Gameplay::Enemy* enemy : LivingEnemies()) {
        types.emplace_back(EnumName(enemy->Type()));
    }
    return ToJson(types);
}

int GameProbe::GroundMarkers() const
{
    int count = 0;
    for (const Gameplay::Enemy* enemy : LivingEnemies()) {
        for (const auto* marker : enemy->Host().FindAllInChildren<Gameplay::GroundMarker>()) {
            // Only markers below a living alien's own object are found; an inactive one is passed
            // over.
            count += marker->IsActive() ? 1 : 0;
        }
    }
    return count;
}

int GameProbe::PlantedStrands() const
{
    int count = 0;
    for (const Gameplay::Enemy* enemy : LivingEnemies()) {
        for (const auto* strand : enemy->Host().FindAllInChildren<Gameplay::MimicLeg>()) {
            count += strand->IsDeployed() ? 1 : 0;
        }
    }
    return count;
}

std::vector<const Gameplay::Enemy*> GameProbe::LivingEnemies() const
{
    std::vector<const Gameplay::Enemy*> living;
    if (const auto* spawner = _run.Find<Gameplay::EnemiesSpawnModel>(); spawner && spawner->IsLoaded()) {
        for (const Handle<Gameplay::Enemy>& enemy : spawner->SpawnedEnemies()) {
            // A handle may outlast its alien, so it is tested before it is asked. The pointers are
            // borrowed: use them at once and do not keep them across frames.
            if (enemy && enemy->IsLiving()) {
                living.push_back(enemy.Get());
            }
        }
    }
    return living;
}

Json GameProbe::State() const
{
    Json state;
    state.Set("scene", SceneName()).Set("task", Task()).Set("taskText", TaskText());
    state.Set("tasksDoneAtOnce", ToJson(_run.TasksDoneAtOnce()));
    state.Set("windows", ToJson(Windows())).Set("position", ToJson(Position())).Set("items", Items());
    state.Set("enemies", Enemies()).Set("markers", GroundMarkers()).Set("legs", PlantedStrands());
    state.Set("paused", Game::IsPaused()).Set("quit", Application::Current().HasQuit());
    const Camera* camera = Camera::Main();
    state.Set("camera", ToJson(camera ? camera->Host().Position() : Vec3()));
    // Null until a first cinematic has played; afterwards the last one stays here, with its
    // "playing" field telling whether it still runs.
    state.Set("cinematic", _run.Cinematic().State());
    state.Set("frame", Time::FrameCount()).Set("utc", Time::UtcNow()).Set("liveObjects", Object::LiveCount());
    state.Set("errors", _run.ErrorCount()).Set("exceptions", _run.ExceptionCount());
    state.Set("residentKilobytes", ResidentKilobytes());
    state.Set("notifications", Notifications());
    state.Set("cloud", Cloud());
    return state;
}

Json GameProbe::Cloud()
{
    // Before loading has completed there is no cloud save to speak of.
    const auto* storage = dynamic_cast<const CloudSave::CloudStorage*>(SavingModel::Instance().CloudStorage());
    if (!storage) {
        return {};
    }
    return Json::MakeObject().Set("signedIn", storage->IsUserLoggedIn()).Set("syncing", storage->IsSyncInProgress());
}

Json GameProbe::Notifications() const
{
    const auto titles = [](const std::vector<PendingNotification>& notifications) {
        Json list = Json::MakeArray();
        for (const PendingNotification& notification : notifications) {
            list.Add(notification.title);
        }
        return list;
    };
    Json notifications;
    notifications.Set("pending", titles(DeviceNotifications::Pending()));
    notifications.Set("shown", titles(DeviceNotifications::Shown()));
    // Value has no step for the length of a list, so the counts are fields of their own, as in
    // "notifications.pendingCount".
    notifications.Set("pendingCount", std::ssize(DeviceNotifications::Pending()));
    notifications.Set("shownCount", std::ssize(DeviceNotifications::Shown()));
    // Without a private bus the "desktop" key is left out, rather than set to an empty list.
    if (const DesktopBus::RecordingNotificationService* bus = _run.NotificationBus()) {
        Json desktop = Json::MakeArray();
        for (const DesktopBus::NotificationCall& call : bus->OnShow()) {
            desktop.Add(Json::MakeObject().Set("title", call.title).Set("text", call.text).Set("icon", call.icon));
        }
        notifications.Set("desktop", std::move(desktop));
    }
    return notifications;
}

Json GameProbe::RemoteConfig()
{
    const Plexora::PlexoraRemoteConfig& sdk = Plexora::PlexoraManager::Instance().RemoteConfig();
    Json config;
    // This section comes from the game's own configuration class, the other four from the SDK's
    // manager.
    config.Set("game_config", Fields::Of(PlexoraConfig::RemoteConfig()).Write());
    config.Set("game_settings", Fields::Of(sdk.GameSettings()).Write());
    config.Set("internals", Fields::Of(sdk.Internals()).Write());
    config.Set("ad_config", Fields::Of(sdk.AdsConfig()).Write());
    config.Set("ad_internals", Fields::Of(sdk.AdsInternals()).Write());
    return config;
}

Json GameProbe::Value(std::string_view path) const
{
    constexpr std::string_view Save = "save.";
    constexpr std::string_view Item = "items.";
    // The rest is one stored key, dots and all. It is read from the store without building a
    // state, and the answer is a string.
    if (path.starts_with(Save)) {
        return KeyValueStore::Instance().GetString(path.substr(Save.size()));
    }
    // A known item's name is answered as a number here and so never meets the null check below. An
    // unknown name goes on to the walk.
    if (path.starts_with(Item) && ParseEnum<ItemId>(path.substr(Item.size()))) {
        return Items()[path.substr(Item.size())].AsInteger();
    }
    Json value = State();
    // "position.0" takes "position" and drops 9 characters, then takes "0" and drops the 1 that is
    // left; the min keeps the last step from running past the end. An empty path gives the whole
    // state.
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('.'));
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
        // Step returns a reference into `value`, so the part is copied out before the assignment
        // replaces what it belongs to.
        value = Json(Step(value, name));
    }
    // A field that exists but holds null fails like an unknown one, such as "cloud" before there
    // is a cloud save.
    if (value.IsNull()) {
        throw Failure(fmt::format("the state has no \"{}\"", path));
    }
    return value;
}

}
