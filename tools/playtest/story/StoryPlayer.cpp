#include "playtest/story/StoryPlayer.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/RenewableItemsModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/SettingsModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/props/ExpeditionEntrance.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Playtest {

using namespace Gameplay;

namespace {

constexpr float SecondsForOneTask = 600.0f;
/// Between two moves, as a player takes a moment; it also keeps a move that does nothing from spinning.
constexpr float PauseSeconds = 0.2f;
constexpr float FightingDistance = 6.0f;
/// A run's results show three seconds of play after its last goal.
constexpr float ResultsSeconds = 4.0f;
/// For a window to open, before its buttons are looked for.
constexpr float WindowSeconds = 0.7f;

bool Drops(const DestructibleObject& object, ItemId id)
{
    return std::ranges::any_of(object.DropConfig(), [id](const ItemAmounts& drop) { return AmountOf(drop, id) > 0; });
}

/// Whether it lies in the scene for the taking, with some of the item.
bool LiesWith(const CollectableObject& lying, ItemId id)
{
    return lying.Host().IsActiveInHierarchy() && AmountOf(lying.Drop(), id) > 0;
}

}

void StoryPlayer::PlayUntil(const std::function<bool()>& isReached)
{
    Play(isReached, true);
}

void StoryPlayer::PlayToCinematic()
{
    const auto isPlaying = [this] { return std::ranges::count(_probe.Windows(), "CinematicWindow") > 0; };
    Play(isPlaying, false);
}

void StoryPlayer::Play(const std::function<bool()>& isReached, bool needsControl)
{
    _walker.ForgetMap();
    _secondsWaited = 0.0f;
    ForgetTheRunForAnItem();
    float deadline = _run.Elapsed() + SecondsForOneTask;
    while ((needsControl && !_probe.HasControl()) || !isReached()) {
        deadline += std::exchange(_secondsWaited, 0.0f);
        if (std::exchange(_task, _probe.Task()) != _probe.Task()) {
            deadline = _run.Elapsed() + SecondsForOneTask;
            _gearVisits = 0;
            _walker.ForgetMap();
            // A run has no task of the story: what the hero went out for holds until he is back on one.
            if (_task >= 0) {
                ForgetTheRunForAnItem();
            }
        }
        if (_run.Elapsed() > deadline) {
            throw Failure(fmt::format("task {} has taken ten minutes; the last try was to {}", _task, _intent));
        }
        if (!_probe.HasControl()) {
            _intent = "get control";
            _run.RunFrame();
            continue;
        }
        if (_probe.HasEnded()) {
            throw Failure("the story has ended");
        }
        if (_probe.HasPopUp()) {
            if (!AnswerRunWindow() && !KeepThisDevicesSave()) {
                CloseWhatPoppedUp();
            }
        } else if (const Expedition* run = RunInPlay(); run && _walker.Hero().IsLiving()) {
            AdvanceRun(*run);
        } else if (_task >= 0 && _walker.Hero().IsLiving()) {
            Advance(*_run.Get<GameplaySessionModel>().CurrentTask());
        }
        const auto hasMovedOn = [&] { return _probe.Task() != _task || (!needsControl && isReached()); };
        (void)_run.RunUntil(hasMovedOn, PauseSeconds);
    }
}

void StoryPlayer::GoTo(std::string_view objectName)
{
    const SceneObject* object = Scenes::Active() ? Scenes::Active()->Root().FindDescendant(objectName) : nullptr;
    if (!object) {
        throw Failure(fmt::format("the scene has no \"{}\"", objectName));
    }
    _walker.ForgetMap();
    const Walker::Path path = _walker.PathTo(*object);
    const auto hasLostControl = [this] { return !_probe.HasControl(); };
    if (path.empty() || (!_walker.Follow(path, hasLostControl) && _probe.HasControl())) {
        throw Failure(fmt::format("there is no way to \"{}\"", objectName));
    }
    if (_probe.HasControl() && object->Find<DestructibleObject>()) {
        _walker.StepToward(object->Position());
    }
}

void StoryPlayer::PlayRun()
{
    if (!RunInPlay()) {
        throw Failure("no run is on");
    }
    PlayUntil([this] { return !RunInPlay(); });
}

void StoryPlayer::PlayGoals()
{
    if (!RunInPlay()) {
        throw Failure("no run is on");
    }
    _isStoppingAtGoals = true;
    PlayUntil([this] { return IsRunWon(); });
    _isStoppingAtGoals = false;
}

bool StoryPlayer::IsRunWon() const
{
    const Expedition* run = RunInPlay();
    return !run || run->IsCompleted();
}

const Expedition* StoryPlayer::RunInPlay() const
{
    const auto* expeditions = _run.Find<ExpeditionsFacadeModel>();
    return expeditions && expeditions->IsCurrentlyInExpeditionScene() ? expeditions->ActiveExpedition() : nullptr;
}

bool StoryPlayer::AnswerRunWindow()
{
    const std::string top = _probe.Windows().back();
    if ((top == "ExpeditionResultsWindow" || top == "AlienMinesResultsWindow") && RunInPlay()) {
        // It fades in before its button takes a tap. A player who has fallen in the mines watches no video to rise.
        _intent = "leave the run";
        _hands.TryTap("@Leave");
        return true;
    }
    const Task* task = _run.Get<GameplaySessionModel>().CurrentTask();
    if (top == "ExpeditionsWindow" && task && task->Type() == TaskType::CompleteExpedition) {
        _intent = "start the expedition";
        return _hands.TryTap("@Start");
    }
    if (top == "ExpeditionsWindow" && _runForItem >= 0) {
        _intent = fmt::format("start the run that gives {}", _itemFromRun);
        StartRunForItem();
        return true;
    }
    const bool isRunWanted = (task && task->Type() == TaskType::CompleteExpedition) || _runForItem >= 0;
    if (top == "GetMoreItemsWindow" && isRunWanted) {
        // The run costs more energy than is left. Buying none and watching no video, a player waits for it to come
        // back, a unit at a time, which may take longer than a task's ten minutes: the wait is not counted in them.
        // Energy that is not coming back is no reason to wait, and the time then counts: none comes back once it is at
        // its most, nor while the clock stands before its renewal began, as after the clock has been set back.
        CloseWhatPoppedUp();
        _intent = "wait for energy";
        const int energy = _run.Get<InventoryModel>().AmountOf(ItemId::Energy);
        const auto seconds = _run.Get<RenewableItemsModel>().GetTimeToNextIncrease(ItemId::Energy);
        const float began = _run.Elapsed();
        const bool hasComeBack =
            _run.RunUntil([&] { return _run.Get<InventoryModel>().AmountOf(ItemId::Energy) > energy; },
                static_cast<float>(seconds) + 1.0f);
        if (hasComeBack) {
            _secondsWaited += _run.Elapsed() - began;
        } else {
            _intent = "wait for energy, which is not coming back";
        }
        return true;
    }
    return false;
}

void StoryPlayer::StartRunForItem()
{
    // Each run of the list is a card, titled with its place in the list, with its own Start (or Replay, once done).
    const std::string title = fmt::format("LEVEL {}", _runForItem + 1);
    const auto isItsButton = [&title](const SceneObject& object) {
        const SceneObject* label = object.Parent() ? object.Parent()->FindDescendant("Level") : nullptr;
        const auto* text = label ? label->Find<Text>() : nullptr;
        return (object.Name() == "Start" || object.Name() == "Replay") && text && text->PlainText() == title;
    };
    if (const std::vector<Vec2> buttons = Hands::FindAll(isItsButton); !buttons.empty()) {
        _hands.Tap(buttons.front());
    } else {
        // A location whose runs are all done opens the window on the mines.
        _hands.TryTap("@ExpeditionsTab/Button");
    }
}

void StoryPlayer::ForgetTheRunForAnItem()
{
    _itemFromRun = ItemId::Undefined;
    _runForItem = -1;
}

void StoryPlayer::AdvanceRun(const Expedition& run)
{
    _runForItem = -1;
    // What the hero came for first, while the run still lets him gather.
    if (_itemFromRun != ItemId::Undefined && !run.IsCompleted() && ObtainHere(_itemFromRun)) {
        return;
    }
    if (run.IsCompleted()) {
        // The results come by themselves a moment after the last goal, and later from the way home.
        if (!_run.RunUntil([this] { return _probe.HasPopUp(); }, ResultsSeconds)) {
            LeaveByTheExit();
        }
        return;
    }
    const auto& goals = run.Goals();
    if (const auto open = std::ranges::find_if(goals, [](const auto& goal) { return !goal->CheckCompletion(); });
        open != goals.end()) {
        MeetGoal(**open);
    }
}

void StoryPlayer::MeetGoal(const ExpeditionGoal& goal)
{
    _intent = fmt::format("meet a goal of {}", goal.Settings().Type());
    if (const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(&goal.Settings())) {
        const auto isWanted = [kill](const Enemy& enemy) {
            return enemy.IsLiving()
                && std::ranges::find(kill->enemiesToKill, enemy.Type(), &EnemyTypeCountPair::enemyType)
                != kill->enemiesToKill.end();
        };
        // The nearest first: one who walks past an alien to reach another takes its blows without shooting back.
        const Vec3 here = _walker.Hero().Host().Position();
        const Enemy* nearest = nullptr;
        for (const Handle<Enemy>& enemy : _run.Get<EnemiesSpawnModel>().SpawnedEnemies()) {
            if (enemy && isWanted(*enemy)
                && (!nearest
                    || glm::distance(here, enemy->Host().Position())
                        < glm::distance(here, nearest->Host().Position()))) {
                nearest = enemy.Get();
            }
        }
        if (nearest) {
            return Fight(nearest->Host());
        }
    } else if (goal.Settings().Type() == ExpeditionGoalType::FindChests) {
        const Vec3 here = _walker.Hero().Host().Position();
        std::vector<Handle<Chest>> chests = _run.Get<ExpeditionChestsModel>().NotOpenedChests();
        std::erase_if(chests, [](const Handle<Chest>& chest) { return !chest; });
        std::ranges::stable_sort(
            chests, {}, [here](const Handle<Chest>& chest) { return glm::distance(here, chest->Host().Position()); });
        if (!chests.empty()) {
            return Break(chests.front()->Host().Get<DestructibleObject>());
        }
    } else if (const auto* collect = dynamic_cast<const ExpeditionGoalCollectItemSettings*>(&goal.Settings())) {
        return Obtain(collect->itemId);
    } else if (const auto* destroy = dynamic_cast<const ExpeditionGoalDestroyObjectSettings*>(&goal.Settings())) {
        for (DestructibleObject* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            if (object->TaskId() == destroy->taskObjectId && object->IsAlive()) {
                return Break(*object);
            }
        }
    }
    _intent += ", for which nothing has come out yet";
}

void StoryPlayer::LeaveByTheExit()
{
    const auto* exit = Scenes::Active() ? Scenes::Active()->Root().FindInChildren<ExpeditionExit>() : nullptr;
    _intent = "leave by the way home";
    if (exit && Approach(exit->Host())) {
        _run.RunSeconds(PauseSeconds);
        _hands.TryTap("@Exit");
    }
}

void StoryPlayer::EnterExpedition(const SceneObject& entrance)
{
    _intent = fmt::format("enter the expeditions at {}", entrance.Path());
    if (Approach(entrance)) {
        _run.RunSeconds(PauseSeconds);
        _hands.TryTap("@Enter");
    }
}

bool StoryPlayer::IsInterrupted() const
{
    return _probe.Task() != _task || !_probe.HasControl() || _probe.HasPopUp() || (_isStoppingAtGoals && IsRunWon());
}

bool StoryPlayer::KeepThisDevicesSave()
{
    if (_probe.Windows().back() != "CloudSaveConflictResolveWindow") {
        return false;
    }
    // A player picks one of the two, and the story being played is this device's. Its Back belongs to the warning
    // that choosing the cloud's brings up, which is the one way out of that.
    _intent = "keep this device's save";
    if (!_hands.TryTap("@Local/Choose")) {
        _hands.TryTap("@Back");
    }
    return true;
}

void StoryPlayer::CloseWhatPoppedUp()
{
    _intent = fmt::format("close {}", _probe.Windows().back());
    for (const std::string_view button : {"@Close", "@Back", "@Claim", "@Continue", "@Dim"}) {
        if (_hands.TryTap(button)) {
            return;
        }
    }
    _hands.Tap(Vec2(1.0f, static_cast<float>(_run.Options().height) / 2.0f));
}

void StoryPlayer::Advance(Task& task)
{
    _intent = task.GetLogString();
    if (const auto* collect = task.SettingsAs<CollectItemsTaskSettings>()) {
        const InventoryModel& inventory = _run.Get<InventoryModel>();
        for (const auto& [id, amount] : collect->resources) {
            const bool isGear = _run.Get<SettingsModel>().Local().Items().CategoryOf(id) == ItemCategory::Equipment;
            const bool isAbsent = isGear && inventory.GetEquipmentManager().GetAllEquipmentWithId(id).empty();
            const Ref<IItem> item = isAbsent ? nullptr : inventory.Get(id);
            if (!item || _run.Get<GameplaySessionModel>().CountedTowardCurrentTask(*collect, *item) < amount) {
                return Obtain(id);
            }
        }
        return;
    }
    if (task.Type() == TaskType::UpgradeGatheringTool) {
        return UpgradeTool();
    }
    const std::vector<SceneObject*> targets = task.ProvideCameraTarget();
    if (targets.empty()) {
        return;
    }
    switch (task.Type()) {
    case TaskType::DestroyObject: return Break(targets.front()->Get<DestructibleObject>());
    case TaskType::UpgradeObject:
    case TaskType::ApplyItems: return Repair(*targets.front());
    case TaskType::KillEnemies: return Fight(*targets.front());
    case TaskType::CompleteExpedition: return EnterExpedition(*targets.front());
    default: Approach(*targets.front());
    }
}

Walker::Path StoryPlayer::PathTo(const SceneObject& object)
{
    // The map may have been made while something stood that has gone since, such as a bush still falling.
    constexpr float OldMapSeconds = 5.0f;
    Walker::Path path = _walker.PathTo(object);
    if (path.empty() && (std::exchange(_isMapStale, false) || _run.Elapsed() - _mapMadeAt > OldMapSeconds)) {
        _mapMadeAt = _run.Elapsed();
        _walker.ForgetMap();
        path = _walker.PathTo(object);
    }
    return path;
}

bool StoryPlayer::Approach(const SceneObject& object)
{
    const Walker::Path path = PathTo(object);
    if (!path.empty()) {
        return _walker.Follow(path, [this] { return IsInterrupted(); });
    }
    if (DestructibleObject* inTheWay =
            FindBreakable(object.Position(), [](const DestructibleObject&) { return true; })) {
        Break(*inTheWay);
    } else {
        _walker.StepAside();
    }
    _intent = fmt::format("find a way to {}", object.Path());
    return false;
}

int StoryPlayer::ToolLevel() const
{
    return _run.Get<CharacterGatheringModel>().GetMainTool()->Level();
}

std::vector<DestructibleObject*> StoryPlayer::Breakables(
    const std::function<bool(const DestructibleObject&)>& isWanted) const
{
    std::vector<DestructibleObject*> candidates = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
    std::erase_if(candidates, [&](const DestructibleObject* object) {
        return !object->IsAlive() || !object->Host().IsActiveInHierarchy() || object->Level() > ToolLevel()
            || object->RequiredGatheringTool() != GatheringToolType::Main || object->HasNotDestroyedDependencies()
            || !isWanted(*object);
    });
    return candidates;
}

DestructibleObject* StoryPlayer::FindBreakable(
    Vec3 near, const std::function<bool(const DestructibleObject&)>& isWanted)
{
    std::vector<DestructibleObject*> candidates = Breakables(isWanted);
    std::ranges::stable_sort(
        candidates, {}, [near](const auto* object) { return glm::distance(near, object->Host().Position()); });
    const auto found =
        std::ranges::find_if(candidates, [this](const auto* object) { return !PathTo(object->Host()).empty(); });
    return found == candidates.end() ? nullptr : *found;
}

void StoryPlayer::Break(DestructibleObject& object)
{
    if (object.Level() > ToolLevel()) {
        return UpgradeTool();
    }
    _intent = fmt::format("break {}", object.Host().Path());
    if (!Approach(object.Host())) {
        return;
    }
    _walker.StepToward(object.Host().Position());
    const Handle<CharacterGatheringModel> gathering = _run.Get<CharacterGatheringModel>();
    const auto isIdle = [&] { return !gathering || !gathering->IsGatheringInProgress() || IsInterrupted(); };
    (void)_run.RunUntil([&] { return !isIdle() || IsInterrupted(); }, 1.0f);
    (void)_run.RunUntil(isIdle, SecondsForOneTask / 10.0f);
    _isMapStale = true;
}

bool StoryPlayer::ObtainMissing(const ItemAmounts& needed)
{
    const InventoryModel& inventory = _run.Get<InventoryModel>();
    const auto missing =
        std::ranges::find_if(needed, [&](const auto& item) { return inventory.AmountOf(item.id) < item.amount; });
    if (missing != needed.end()) {
        Obtain(missing->id);
    }
    return missing != needed.end();
}

void StoryPlayer::Obtain(ItemId id)
{
    if (ObtainHere(id) || (!RunInPlay() && !CanBeHadHere(id) && GoOnARunFor(id))) {
        return;
    }
    // What is out of reach from here may be in reach a step away.
    _walker.StepAside();
    _intent = fmt::format("get {}, of which nothing in reach has any", id);
}

bool StoryPlayer::ObtainHere(ItemId id)
{
    for (const CollectableObject* lying : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        if (LiesWith(*lying, id)) {
            Approach(lying->Host());
            return true;
        }
    }
    for (Workshop* workshop : SceneObjectsRegistry::GetAllConfigurable<Workshop>()) {
        if (workshop->WorkshopProduct() == id && !PathTo(workshop->Host()).empty()) {
            Craft(*workshop, id);
            return true;
        }
    }
    if (DestructibleObject* source =
            FindBreakable(_walker.Hero().Host().Position(), [id](const auto& object) { return Drops(object, id); })) {
        Break(*source);
        return true;
    }
    return false;
}

bool StoryPlayer::CanBeHadHere(ItemId id) const
{
    const auto lies = [id](const CollectableObject* lying) { return LiesWith(*lying, id); };
    const auto makes = [id](const Workshop* workshop) { return workshop->WorkshopProduct() == id; };
    return std::ranges::any_of(SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>(), lies)
        || std::ranges::any_of(SceneObjectsRegistry::GetAllConfigurable<Workshop>(), makes)
        || !Breakables([id](const auto& object) { return Drops(object, id); }).empty();
}

bool StoryPlayer::GoOnARunFor(ItemId id)
{
    const auto* entrance =
        SceneObjectsRegistry::Get<ExpeditionEntrance>(static_cast<int>(TriggerId::ExpeditionEnter), true);
    const Scene scene = _run.Get<ScenesModel>().CurrentScene();
    const ExpeditionsSettings::List* runs = _run.Get<SettingsModel>().Local().Expeditions().Get(scene);
    if (!entrance || !runs || !entrance->Host().IsActiveInHierarchy() || !entrance->CanBeActivated()) {
        return false;
    }
    const ExpeditionsModel& expeditions = _run.Get<ExpeditionsFacadeModel>().ExpeditionModel();
    for (int index = 0; index < std::ssize(*runs); ++index) {
        const ExpeditionSettings& run = *(*runs)[index];
        ExpeditionLockReason reason = ExpeditionLockReason::None;
        if (expeditions.IsExpeditionUnlocked(run, scene, reason) && _loot.Gives(run, id, ToolLevel())) {
            _itemFromRun = id;
            _runForItem = index;
            EnterExpedition(entrance->Host());
            _intent = fmt::format("{}, for the {} that {} gives", _intent, id, run.name);
            return true;
        }
    }
    return false;
}

void StoryPlayer::Craft(Workshop& workshop, ItemId product)
{
    const Ref<ICraftingItem> batch = _run.Get<CraftModel>().GetCraftingItem(workshop.GetWorkshopId());
    if (const ItemCraftSettings* recipe = _run.Get<SettingsModel>().Local().Craft().Get(product)) {
        ItemAmounts inputs = recipe->requirements.ItemsToSpendOnClaim();
        for (const auto& [id, amount] : batch ? ItemAmounts() : recipe->requirements.InstantlyRequiredItems()) {
            AddAmount(inputs, id, amount);
        }
        if (ObtainMissing(inputs)) {
            return;
        }
    }
    _intent = fmt::format("craft {} at {}", product, workshop.Host().Path());
    if (Approach(workshop.Host())) {
        // A crafter's work places are in her window, which her bubble opens.
        if (_hands.TryTap("@Interact")) {
            _run.RunSeconds(WindowSeconds);
        }
        TapEvery(batch ? "Claim" : "Craft");
    }
}

void StoryPlayer::UpgradeTool()
{
    if (auto* forge = SceneObjectsRegistry::Get<Workshop>(static_cast<int>(WorkshopId::Chimney))) {
        Craft(*forge, _run.Get<CharacterGatheringModel>().NextGatheringTool()->Id());
    }
}

void StoryPlayer::Repair(const SceneObject& object)
{
    const Handle<const UpgradableObjectData> record =
        _run.Get<UpgradableObjectsModel>().GetUpgradableObject(object.Get<UpgradableObject>().Id());
    ItemAmounts unapplied = record->RequiredItems();
    for (auto& [id, amount] : unapplied) {
        amount -= record->GetAppliedItemsCount(id);
    }
    if (ObtainMissing(unapplied)) {
        return;
    }
    _intent = fmt::format("repair {}, which is {}", object.Path(), record->State());
    if (Approach(object)) {
        const bool hasStarted = record->State() != UpgradableObjectState::UpgradingNotStarted;
        TapEvery(hasStarted ? "Claim" : record->AreAllRequiredItemsApplied() ? "Start" : "Apply");
    }
}

void StoryPlayer::TapEvery(std::string_view name)
{
    // The list of all resources, once opened, stays open over the right of the screen, where a panel's buttons are.
    const std::optional<VisibleWidget> button = Hands::Find(fmt::format("@{}", name));
    if (button && button->coveredBy && button->coveredBy->Path().find("/Resources/") != std::string::npos) {
        _intent = "fold the list of resources";
        _hands.TryTap("@MoreResources");
        _run.RunSeconds(WindowSeconds);
    }
    _hands.TapEvery(name);
}

// One piece a visit, each time another, until the free slots are filled.
void StoryPlayer::PutOnSpareGear()
{
    _intent = "put on spare gear";
    _hands.TryTap("@Inventory");
    _run.RunSeconds(WindowSeconds);
    const auto isSpare = [](const SceneObject& object) {
        return object.Name() == "EquipmentCell" && object.FindInParents<ScrollView>();
    };
    if (const std::vector<Vec2> cells = Hands::FindAll(isSpare); !cells.empty()) {
        _hands.Tap(cells[_cellsTried++ % cells.size()]);
        _run.RunSeconds(WindowSeconds);
        _hands.TryTap("EQUIP");
    }
}

// The character shoots by itself while it stands.
void StoryPlayer::Fight(const SceneObject& enemy)
{
    const EquipmentManager& gear = _run.Get<InventoryModel>().GetEquipmentManager();
    const auto fitsAFreeSlot = [&](const Ref<IEquipment>& piece) {
        return !gear.GetEquipped<IEquipment>(piece->Slot());
    };
    // The bag is locked during a run, so what a chest gave is put on once it is over. A piece that will not go on in
    // two visits for each spare piece is left for the next task, and the fight goes on without it.
    constexpr std::size_t VisitsForEachCell = 2;
    if (!RunInPlay() && std::ranges::any_of(gear.GetAllUnEquippedItems(), fitsAFreeSlot)
        && _gearVisits < VisitsForEachCell * std::max<std::size_t>(1, gear.GetAllUnEquippedItems().size())) {
        ++_gearVisits;
        return PutOnSpareGear();
    }
    const Handle<const SceneObject> target = enemy;
    const auto isInRange = [&] {
        return IsInterrupted() || !target
            || glm::distance(target->Position(), _walker.Hero().Host().Position()) < FightingDistance;
    };
    // An alien floats over what a man must walk round, and may come to rest in a rock: then near it is near enough,
    // for it comes out at whoever comes close.
    Walker::Path path = isInRange() ? Walker::Path() : PathTo(enemy);
    if (path.empty() && !isInRange()) {
        path = _walker.PathNear(enemy.Position(), FightingDistance - 1.0f);
    }
    if (!path.empty()) {
        _walker.Follow(path, isInRange);
    } else if (!isInRange()) {
        _walker.StepAside();
    }
    (void)_run.RunUntil([this] { return IsInterrupted(); }, 1.0f);
}

}
