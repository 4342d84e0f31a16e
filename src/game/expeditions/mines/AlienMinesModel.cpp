/*
 * Runs the mines from the start button to the results window and keeps the saved progress.
 * Starting a level creates the expedition and a fresh loot store together; received items go into
 * that store, and completion advances the ladder, transfers the loot and saves. Leaving drops the
 * store, and with it any loot not yet transferred. Levels are numbered without an upper end, while
 * their content repeats in a cycle, so difficulty and required power are computed from the level
 * number and goals from the cycle entry.
 */
#include "game/expeditions/mines/AlienMinesModel.h"

#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/mines/AlienMinesDropsProvider.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/CombatRemoteSettings.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"
#include "game/world/enemies/EnemyPowerCalculator.h"
#include "ui-core/transitions/UITransitionFade.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {

AlienMinesModelData::AlienMinesModelData()
    : ModelDataBase(DataGroup::AlienMinesModel)
{
    Keep("AlienMinesLevel", levelIndex);
    Keep("AlienMinesLastSeenLevel", lastSeenLevelIndex);
    Keep("AllTasksCompletedShowTimesOnGameStart", allTasksCompletedShowTimesOnGameStart);
    Keep("AllTasksCompletedShowTimesFromComingSoon", allTasksCompletedShowTimesFromComingSoon);
    // This key differs from the field's name: the value kept is the highest level played, not the
    // latest.
    Keep("AlienMinesLastPlayedLevel", highestPlayedLevelIndex);
    Keep("WasAlienMinesIntroduced", wasAlienMinesIntroduced);
}

void AlienMinesModelData::DataLoaded(const SavedValues&)
{
    // No level lies above the first.
    levelIndex = std::max(levelIndex, 0);
}

// The bonus multiplier is copied once here, while Config() goes back to the settings at each call.
AlienMinesModel::AlienMinesModel(UIModel& ui, GlobalProgressModel& globalProgress, SceneSwitchingModel& sceneSwitching,
    SettingsModel& settings, InventoryModel& inventory, ScenesModel& scenes, PlexoraModel& plexora, StoreModel& store)
    : AbstractExpeditionModel(ui, settings, inventory, sceneSwitching, scenes, globalProgress, plexora, store)
    , _bonusResourceMultiplier(settings.Remote().AlienMines().Config().rewardMultiplier)
{
}

const AlienMinesConfig& AlienMinesModel::Config() const
{
    return _settingsModel.Remote().AlienMines().Config();
}

// Multiplies the bosses of one cycle by the full turns cleared, then adds those in the unfinished
// turn. With 5 levels, bosses at 2 and 4, and 13 levels cleared, that is 2 turns of 2 bosses plus
// the one at level 2, so 5. The level list must not be empty, because its count is a divisor.
int AlienMinesModel::KilledBosses() const
{
    // Counted over one turn of the levels' cycle, so that a saved level of any height costs no more.
    const AlienMinesSettings& levels = _settingsModel.Local().AlienMines();
    const int cleared = std::max(_data.levelIndex, 0);
    int inCycle = 0;
    int inLastTurn = 0;
    for (int level = 0; level < levels.Count(); ++level) {
        const int boss = IsBossLevel(levels.Get(level)) ? 1 : 0;
        inCycle += boss;
        inLastTurn += level < cleared % levels.Count() ? boss : 0;
    }
    return cleared / levels.Count() * inCycle + inLastTurn;
}

void AlienMinesModel::StartAlienMinesExpedition(int level)
{
    // The flag is set before the event is raised, so a listener that calls this method again gets
    // through to the start. With no listener the flag stays unset and the run begins directly.
    if (IntroduceAlienMines.HasSubscribers() && !_data.wasAlienMinesIntroduced) {
        _data.wasAlienMinesIntroduced = true;
        IntroduceAlienMines.Raise();
        return;
    }
    CreateAndStartExpedition(level);
}

void AlienMinesModel::CreateAndStartExpedition(int level)
{
    if (Expedition* old = ActiveExpedition()) {
        Log::Error("Alien mines expedition already exists! Can't start another!");
        // The old run is cut off first, so that its completion can no longer reach this model and
        // be taken for the new run's.
        old->Completed.Unsubscribe(this);
        ClearActiveExpedition();
    }
    const AlienMinesExpeditionSettings& settings = _settingsModel.Local().AlienMines().Get(level);
    // Read before the scene switch below, while the current scene is still the one that the player
    // came from.
    const Scene origin = _scenesModel.CurrentScene();
    const float requiredPower = CalculateRequiredCombatPower(level);
    SetActiveExpedition(Make<Expedition>(_inventoryModel, settings, origin, level,
        std::make_unique<AlienMinesDropsProvider>(_settingsModel, settings, requiredPower)));
    // The ad flag and the loot store belong to one run, so both are renewed before anything can be
    // collected in the new scene.
    _wasCrystalsAdWatched = false;
    _inventory = Make<AlienMinesInventory>(_storeModel, _inventoryModel);
    ActiveExpedition()->Completed.Subscribe(this, &AlienMinesModel::OnExpeditionCompleted);
    // The current level counts as played even when an earlier one was started.
    _data.highestPlayedLevelIndex = std::max(_data.highestPlayedLevelIndex, _data.levelIndex);
    _sceneSwitchingModel.SwitchScene(Scene::AlienMinesScene, GameStateType::AlienMines, {.smoothUITransition = true});
    OnExpeditionStarted(settings.scene);
}

void AlienMinesModel::OnExpeditionCompleted()
{
    Expedition* expedition = ActiveExpedition();
    if (!expedition) {
        Log::Error("Alien Mines Expedition completed event received, but there is no active expedition in the model.");
        return;
    }
    expedition->Completed.Unsubscribe(this);
    // Only clearing the current level moves the ladder; a replay of a lower one still pays its
    // loot but leaves progress alone. Clearing level 4 sets the last seen level to 4 and the
    // current one to 5, so the two differ until UpdateLastSeenLevel is called. The limit check
    // keeps the increment from overflowing.
    if (expedition->Index() == _data.levelIndex && _data.levelIndex < std::numeric_limits<int>::max()) {
        _data.lastSeenLevelIndex = _data.levelIndex;
        ++_data.levelIndex;
    }
    AbstractExpeditionModel::OnExpeditionCompleted();
    ScheduleResultsWindow();
    // Has to come before the inventory is saved, or the loot of this run would be absent from that
    // save.
    _inventory->TransferItems();
    // The loot goes on disk before the level that it was won in: a crash between the two then replays the level.
    _inventoryModel.SaveableData().Save();
    _data.Save();
}

// Ends a run, whether cleared or not. An unfinished expedition is reported as failed while it is
// still active, and its loot is lost because the store is released without a transfer. The event
// comes last, when Inventory() already returns null.
void AlienMinesModel::ExitExpedition()
{
    if (const Expedition* expedition = ActiveExpedition(); expedition && !expedition->IsCompleted()) {
        OnExpeditionFailed();
    }
    _globalProgressModel.LoadNextScene();
    ClearActiveExpedition();
    _inventory = nullptr;
    _wasCrystalsAdWatched = false;
    ExpeditionExit.Raise();
}

bool AlienMinesModel::IsCurrentlyInExpeditionScene() const
{
    return _scenesModel.CurrentScene() == Scene::AlienMinesScene;
}

void AlienMinesModel::OnItemReceived(ItemId item, int count, const std::string& source)
{
    // Without a run there is no store, and the item is ignored here.
    if (_inventory) {
        _inventory->AddItem(item, count, source);
    }
}

void AlienMinesModel::OnEquipmentReceived(Ref<IEquipment> piece, const std::string& source)
{
    if (_inventory) {
        _inventory->AddEquipment(std::move(piece), source);
    }
}

float AlienMinesModel::GetEnemyDifficultyIncrease(int level) const
{
    // With a first increase of 10 and a step of 5, level 0 gives 10 and level 3 gives 25.
    const AlienMinesConfig& config = Config();
    // In floats, since a saved level may be anything.
    return static_cast<float>(config.firstLevelIncrease)
        + static_cast<float>(level) * static_cast<float>(config.difficultyIncreasePerLevel);
}

// Turns the level's difficulty increase into the combat power that the player should have. The
// drops provider, the unlock check and the ad reward all build on this one number.
float AlienMinesModel::CalculateRequiredCombatPower(int level) const
{
    return Gameplay::EnemyPowerCalculator::CalculateCombatPower(
        GetEnemyDifficultyIncrease(level), _settingsModel.Remote().Combat(), _settingsModel.Remote().Expeditions());
}

// One tanker entry in one kill goal is enough, and the count beside it plays no part. Goals of
// other kinds fail the cast and are passed over.
bool AlienMinesModel::IsBossLevel(const ExpeditionSettings& settings)
{
    const auto isTanker = [](const EnemyTypeCountPair& pair) {
        return pair.enemyType == Gameplay::EnemyType::Tanker || pair.enemyType == Gameplay::EnemyType::MinesTanker;
    };
    return std::ranges::any_of(settings.goals, [&](const Ref<ExpeditionGoalSettings>& goal) {
        const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(goal.Get());
        return kill && std::ranges::any_of(kill->enemiesToKill, isTanker);
    });
}

bool AlienMinesModel::IsCurrentExpeditionNewlyUnlocked() const
{
    const int power = _inventoryModel.GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower);
    // Starting a run raises the highest played level to the current one, which makes this false
    // until the next level is reached. If 4 was played and 5 is now current, the answer depends on
    // power alone, and power equal to the requirement is enough.
    return _data.highestPlayedLevelIndex < _data.levelIndex
        && CalculateRequiredCombatPower(_data.levelIndex) <= static_cast<float>(power);
}

void AlienMinesModel::WatchRewardedVideoForRevive(Object* caller, std::function<void()> onWatched)
{
    if (!_plexoraModel.IsRewardedVideoAvailable(AdPlacement::rew_ReviveInAlienMines)) {
        return;
    }
    _plexoraModel.ShowRewardedVideo(AdPlacement::rew_ReviveInAlienMines, this,
        [callerHandle = Handle<Object>(caller), onWatched = std::move(onWatched)](bool wasWatched) {
            // The caller is kept as a handle and tested again when the video ends, because it may
            // be gone by then. A video that was not watched through grants nothing.
            if (wasWatched && callerHandle && onWatched) {
                onWatched();
            }
        });
}

void AlienMinesModel::OnCharacterDeathAnimationEnded()
{
    ShowResults(ShowInHierarchyStrategy::ReleaseAllExceptRootCut, true, AlienMinesFailReason::CharacterDeath);
}

void AlienMinesModel::ShowExpeditionResultWindow(ShowInHierarchyStrategy strategy, bool withAnimations)
{
    ShowResults(strategy, withAnimations, AlienMinesFailReason::None);
}

// Shared by the death, timeout and ordinary results, which differ in the reason handed to the view
// model. The transitions are template arguments, so the choice between them needs two separate
// calls.
void AlienMinesModel::ShowResults(ShowInHierarchyStrategy strategy, bool withAnimations, AlienMinesFailReason reason)
{
    const auto init = [this, reason](UI::AlienMinesResultsWindow& window) {
        window.Init(Make<UI::AlienMinesResultsWindowViewModel>(
            _uiModel, *this, _settingsModel, _inventoryModel, _storeModel, _plexoraModel, reason));
    };
    if (withAnimations) {
        _uiModel.ShowWindow<UI::AlienMinesResultsWindow, UITransitionFadeIn, UITransitionFadeOut>(this, strategy, init);
    } else {
        _uiModel.ShowWindow<UI::AlienMinesResultsWindow, UITransitionNone, UITransitionNone>(this, strategy, init);
    }
}

// Allows the hint at most once in this model's lifetime, and after that by a separate count for
// each trigger. With a limit of 3 it passes at counts 0, 1 and 2. The coming-soon trigger is
// tested first, so isGameStart is ignored when both are set.
bool AlienMinesModel::CanShowAllTasksCompletedNotification(bool onComingSoonTrigger, bool isGameStart) const
{
    if (_isAllTasksCompletedNotificationShown) {
        return false;
    }
    const AlienMinesRemoteSettings& remote = _settingsModel.Remote().AlienMines();
    if (onComingSoonTrigger) {
        return _data.allTasksCompletedShowTimesFromComingSoon < remote.AllTasksCompletedShowTimesFromComingSoon();
    }
    return isGameStart && _data.allTasksCompletedShowTimesOnGameStart < remote.AllTasksCompletedShowTimesOnGameStart();
}

void AlienMinesModel::OnAllTasksCompletedNotificationShown(bool onComingSoonTrigger)
{
    // The conditional yields the field itself, not a copy, so the increment lands in the saved
    // data.
    ++(onComingSoonTrigger ? _data.allTasksCompletedShowTimesFromComingSoon
                           : _data.allTasksCompletedShowTimesOnGameStart);
    _isAllTasksCompletedNotificationShown = true;
}

void AlienMinesModel::ResetAllTasksCompletedNotification()
{
    // Saves only when a count really changes. The shown flag is left as it is, so a hint already
    // given still blocks another in this model's lifetime.
    if (_data.allTasksCompletedShowTimesFromComingSoon != 0 || _data.allTasksCompletedShowTimesOnGameStart != 0) {
        _data.allTasksCompletedShowTimesFromComingSoon = 0;
        _data.allTasksCompletedShowTimesOnGameStart = 0;
        _data.Save();
    }
}

Asset<Sprite> AlienMinesModel::GetIcon() const
{
    return _settingsModel.Local().AlienMines().Icon().Get();
}

int AlienMinesModel::GetResourceAdRewardAmount(int level) const
{
    // The share is a fraction, not a number out of a hundred: 0.25 of 90 crystals is 22.5, which
    // is rounded up to 23.
    const float share = _settingsModel.Remote().AlienMines().AlienMinesCrystalsAdRewardPercent();
    return CeilToInt(share * static_cast<float>(Config().GetTotalCrystalsInLevel(CalculateRequiredCombatPower(level))));
}

std::vector<Ref<IEquipment>> AlienMinesModel::GetCollectedEquipments() const
{
    // Returns a copy, so the caller's list outlives the run's store; outside a run it is empty.
    return _inventory ? _inventory->CollectedEquipment() : std::vector<Ref<IEquipment>>{};
}

AbstractExpeditionModel::ItemTally AlienMinesModel::GetCollectedItems() const
{
    ItemTally tally;
    if (_inventory) {
        // These are the amounts as collected: the doubling for the purchased product is not
        // included.
        for (const auto& [item, amount] : _inventory->CollectedItems()) {
            tally.emplace_back(item, amount);
        }
    }
    return tally;
}

// Pays once per run, since the flag is cleared when a run starts or is left. The crystals go
// straight to the player's inventory, so they are neither doubled nor listed among the collected
// items.
void AlienMinesModel::OnGetMoreResourcesAdWatched(int rewardAmount)
{
    if (_wasCrystalsAdWatched) {
        return;
    }
    _inventoryModel.Add(ItemId::Crystal, rewardAmount, ResourceMovementSource::CrystalsRewardedAd);
    _wasCrystalsAdWatched = true;
}

void AlienMinesModel::OnTimerEnded()
{
    // Goes through the ordinary results, so a timeout carries no fail reason, unlike a character's
    // death.
    ShowExpeditionResultWindow(ShowInHierarchyStrategy::ReleaseAllExceptRootCut, true);
    AbstractExpeditionModel::OnTimerEnded();
}

void AlienMinesModel::OnPurchaseCompleted(const StoreProduct& product)
{
    // Outside a run nothing has to be done here: the next run's store asks the shop about
    // ownership when it is created.
    if (product.name == StoreProductName::DoubleCrystals && _inventory) {
        _inventory->OnDoubleCrystalsReward();
    }
}

}
