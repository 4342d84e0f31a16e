/*
 * Carries a story expedition from start to exit and keeps each owner scene's progress as two
 * indices, the last completed and the highest played. Starting creates the run and a fresh tally
 * of gains, then switches the scene; completion pays the coin bonus, raises the progress and
 * saves; exit clears the finds, drops the tally and loads the next scene. An expedition is known
 * by its place in the list of the scene it was started from, not the one it is played in. Ad
 * rewards and purchases may arrive with or without a tally.
 */
#include "game/expeditions/ExpeditionsModel.h"

#include "game/expeditions/ExpeditionInventory.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/InventoryModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/shop/StoreModel.h"
#include "game/shop/processors/ResourcesPackPurchaseProcessor.h"
#include "game/ui/expeditions/ExpeditionResultsWindow.h"
#include "game/world/enemies/EnemyPowerCalculator.h"
#include "ui-core/transitions/UITransitionFade.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {

namespace {

[[nodiscard]] std::vector<Scene> OwnerScenes(const ExpeditionsSettings& settings)
{
    std::vector<Scene> scenes;
    for (const auto& [scene, list] : settings.ExpeditionsByScene()) {
        scenes.push_back(scene);
    }
    return scenes;
}

}

ExpeditionsModelData::ExpeditionsModelData(const std::vector<Scene>& ownerScenes)
    : ModelDataBase(DataGroup::ExpeditionsModel)
{
    constexpr int none = -1;
    for (const Scene scene : ownerScenes) {
        Progress& progress = _progress[scene];
        // What is not stored reads as none; until it is read, both are 0.
        progress = {none, none};
        // The keys contain the formatted scene, so changing how a scene is written, or either
        // prefix, loses touch with progress already stored.
        Keep(fmt::format("{}_{}_", "LastCompletedExpedition", scene), progress.lastCompleted);
        Keep(fmt::format("{}_{}_", "HighestPlayedExpedition", scene), progress.highestPlayed);
        progress = {};
    }
}

int ExpeditionsModelData::LastCompletedExpedition(Scene scene) const
{
    const auto found = _progress.find(scene);
    // A scene without expeditions reads like one with nothing completed: -1, just below the first
    // index.
    return found == _progress.end() ? -1 : found->second.lastCompleted;
}

int ExpeditionsModelData::HighestPlayedExpedition(Scene scene) const
{
    const auto found = _progress.find(scene);
    return found == _progress.end() ? -1 : found->second.highestPlayed;
}

// Stores the index it is given, even a lower one; the callers compare first so that progress never
// goes back. The same holds for the highest played below.
void ExpeditionsModelData::UpdateLastCompletedExpedition(Scene scene, int index)
{
    // Looked up with find, so an unknown scene is not added; its entry would have no key to be
    // stored under.
    if (const auto found = _progress.find(scene); found != _progress.end()) {
        found->second.lastCompleted = index;
    } else {
        OrvoLogger::LogError(
            "ExpeditionsModelData.UpdateLastCompletedExpedition error: scene {} has no expeditions.", scene);
    }
}

void ExpeditionsModelData::UpdateHighestPlayedExpedition(Scene scene, int index)
{
    if (const auto found = _progress.find(scene); found != _progress.end()) {
        found->second.highestPlayed = index;
    } else {
        OrvoLogger::LogError(
            "ExpeditionsModelData.UpdateHighestPlayedExpedition error: scene {} has no expeditions.", scene);
    }
}

// The initialiser of _data reads _expeditionsSettings, so the class has to declare the settings
// first: members are initialised in order of declaration, whatever the order written here.
ExpeditionsModel::ExpeditionsModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory,
    SceneSwitchingModel& sceneSwitching, ScenesModel& scenes, GlobalProgressModel& globalProgress,
    PlexoraModel& plexora, StoreModel& store, StatisticsModel& statistics)
    : AbstractExpeditionModel(ui, settings, inventory, sceneSwitching, scenes, globalProgress, plexora, store)
    , _statisticsModel(statistics)
    , _expeditionsSettings(settings.Local().Expeditions())
    , _data(OwnerScenes(_expeditionsSettings))
    , _resourcesPackPurchaseProcessor(
          store.GetPurchaseProcessor(StoreProductCategory::ResourcesPacks).As<ResourcesPackPurchaseProcessor>())
    , _bonusResourceMultiplier(settings.Remote().Expeditions().CoinsInAppRewardMultiplier())
{
    // These are the scenes runs are played in, unlike the owner scenes, which key the progress.
    for (const Ref<ExpeditionSettings>& expedition : _expeditionsSettings.AllExpeditions()) {
        _expeditionsScenes.insert(expedition->scene);
    }
}

ExpeditionsModel::~ExpeditionsModel() = default;

void ExpeditionsModel::OnDataLoaded()
{
    if (!_resourcesPackPurchaseProcessor) {
        return;
    }
    // Replaying the granted items on each load adds nothing once the progress has reached them,
    // because the method called only ever raises it.
    for (const ItemId item : _resourcesPackPurchaseProcessor->GrantedUniqueItems()) {
        CompleteAllExpeditionsWithRequirement(item);
    }
    ListenToResourcesPacks();
}

void ExpeditionsModel::ListenToResourcesPacks()
{
    // A reload listens again, and must not listen twice.
    _resourcesPackPurchaseProcessor->ExpeditionsWithRequirementNeedToBeCompleted.Unsubscribe(this);
    _resourcesPackPurchaseProcessor->ExpeditionsWithRequirementNeedToBeCompleted.Subscribe(
        this, &ExpeditionsModel::CompleteAllExpeditionsWithRequirement);
}

void ExpeditionsModel::Dispose()
{
    AbstractExpeditionModel::Dispose();
    DisposeInventory();
    if (_resourcesPackPurchaseProcessor) {
        _resourcesPackPurchaseProcessor->ExpeditionsWithRequirementNeedToBeCompleted.Unsubscribe(this);
    }
}

// Does nothing without a tally, so it can be called repeatedly. The tally unsubscribes before the
// reference is dropped, as its handlers point back at it.
void ExpeditionsModel::DisposeInventory()
{
    if (_inventory) {
        _inventory->Dispose();
        _inventory = nullptr;
    }
}

const ExpeditionsSettings::List* ExpeditionsModel::CurrentSceneList() const
{
    return _expeditionsSettings.Get(_scenesModel.CurrentScene());
}

int ExpeditionsModel::GetExpeditionIndex(const ExpeditionSettings& settings, Scene scene) const
{
    if (const ExpeditionsSettings::List* list = _expeditionsSettings.Get(scene)) {
        // Matches by address, not by name, so the settings must be the very object in the list; a
        // copy gives -1 and a logged error.
        const auto found = std::ranges::find(*list, &settings, &Ref<ExpeditionSettings>::Get);
        if (found != list->end()) {
            return static_cast<int>(found - list->begin());
        }
    }
    OrvoLogger::LogError("Expedition {} not is found in the configs for scene {}", settings.name, scene);
    return -1;
}

bool ExpeditionsModel::IsExpeditionCompleted(const ExpeditionSettings& settings, Scene scene) const
{
    // One index stands for all before it: with the last completed at 2, expeditions 0 to 2 are
    // completed. Settings missing from the list have index -1 and count as completed too.
    return _data.LastCompletedExpedition(scene) >= GetExpeditionIndex(settings, scene);
}

bool ExpeditionsModel::IsExpeditionNew(const ExpeditionSettings& settings, Scene scene) const
{
    // The mark is raised at the start of a run, so a failed expedition is no longer new.
    return _data.HighestPlayedExpedition(scene) < GetExpeditionIndex(settings, scene);
}

bool ExpeditionsModel::IsExpeditionUnlocked(
    const ExpeditionSettings& settings, Scene scene, ExpeditionLockReason& reason) const
{
    const int index = GetExpeditionIndex(settings, scene);
    const int last = _data.LastCompletedExpedition(scene);
    const float required = CalculateRequiredCombatPower(settings);
    const auto power =
        static_cast<float>(_inventoryModel.GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower));
    // Index 3 needs the last completed to be at least 2; index 0 needs only -1, so the first
    // passes with nothing completed. Progress is tested before power, so its reason is the one
    // given when both fall short. Power equal to the requirement is enough.
    if (last < index - 1) {
        reason = ExpeditionLockReason::PreviousScenarioNotComplete;
    } else if (required > power) {
        reason = ExpeditionLockReason::LowCombatPower;
    } else {
        reason = ExpeditionLockReason::None;
    }
    return reason == ExpeditionLockReason::None;
}

bool ExpeditionsModel::HasExpeditions(Scene scene) const
{
    const ExpeditionsSettings::List* list = _expeditionsSettings.Get(scene);
    return list && !list->empty();
}

bool ExpeditionsModel::IsCurrentlyInExpeditionScene() const
{
    return _expeditionsScenes.contains(_scenesModel.CurrentScene());
}

float ExpeditionsModel::CalculateRequiredCombatPower(const ExpeditionSettings& settings) const
{
    // The requirement is not a field of the expedition: it follows from its difficulty increase
    // and the remote settings, and moves with either.
    const RemoteSettingsProvider& remote = _settingsModel.Remote();
    return Gameplay::EnemyPowerCalculator::CalculateCombatPower(
        GetEnemyDifficultyIncrease(&settings), remote.Combat(), remote.Expeditions());
}

float ExpeditionsModel::GetEnemyDifficultyIncrease(const ExpeditionSettings* settings) const
{
    if (settings) {
        return settings->enemyDifficultyIncrease;
    }
    const Scene scene = _scenesModel.CurrentScene();
    const ExpeditionsSettings::List* list = _expeditionsSettings.Get(scene);
    // An empty list has to leave here, or the upper limit below would be -1.
    if (!list || list->empty()) {
        return 0.0f;
    }
    // The first expedition's strength holds from the start.
    const int index = std::min(std::max(_data.LastCompletedExpedition(scene), 0), static_cast<int>(list->size()) - 1);
    // A last completed of -1 gives index 0, and 7 in a list of five gives 4, so progress beyond
    // the list's end still lands inside it.
    return (*list)[index]->enemyDifficultyIncrease;
}

bool ExpeditionsModel::IsCoinsBonusBought() const
{
    return _storeModel.WasNonConsumablePurchased(StoreProductName::DoubleCoins);
}

void ExpeditionsModel::StartExpedition(const ExpeditionSettings& settings)
{
    // A second tap on the start while the screen is covered for the first would charge the energy again, and the
    // switch would refuse it.
    if (_sceneSwitchingModel.IsSwitchingInProgress()) {
        return;
    }
    const Scene origin = _scenesModel.CurrentScene();
    const ExpeditionsSettings::List* list = CurrentSceneList();
    // Checked before anything changes, so a refused start leaves the current run and tally alone.
    // It also guarantees that the index taken below is not -1.
    if (!list || std::ranges::find(*list, &settings, &Ref<ExpeditionSettings>::Get) == list->end()) {
        OrvoLogger::LogError(
            "Can't start expedition. Scene {} has no expedition {} in settings.", origin, settings.name);
        return;
    }
    ClearActiveExpedition();
    // A video that ends after the exit sets this again, so the reset in ExitExpedition is not
    // enough.
    _wasAdditionalResourcesAdWatched = false;
    const int index = GetExpeditionIndex(settings, origin);
    SetActiveExpedition(Make<Expedition>(_inventoryModel, settings, origin, index,
        std::make_unique<Gameplay::DefaultEnemyDropsProvider>(_settingsModel, _statisticsModel)));
    // The old tally must stop listening, or it would go on counting the new run's gains. The new
    // one is in place before the scene switch is requested, so it hears the run from its
    // beginning.
    DisposeInventory();
    _inventory = Make<ExpeditionInventory>(_inventoryModel);
    ActiveExpedition()->Completed.Subscribe(this, &ExpeditionsModel::OnExpeditionCompleted);
    _sceneSwitchingModel.SwitchScene(settings.scene, GameStateType::Expedition, {.smoothUITransition = true});
    _inventoryModel.Remove(ItemId::Energy, settings.requiredEnergy, ResourceMovementSource::StartedExpedition);
    if (_data.HighestPlayedExpedition(origin) < index) {
        _data.UpdateHighestPlayedExpedition(origin, index);
    }
    OnExpeditionStarted(settings.scene);
}

void ExpeditionsModel::OnExpeditionCompleted()
{
    Expedition* expedition = ActiveExpedition();
    if (expedition) {
        expedition->Completed.Unsubscribe(this);
    }
    if (_inventory) {
        // Paid before the saves below, so the stored inventory includes it. Without the product
        // nothing is paid, and OnPurchaseCompleted can still do it while the tally exists.
        _inventory->TryApplyInAppCoinsBonus(IsCoinsBonusBought());
    }
    if (!expedition) {
        OrvoLogger::LogError("Expedition completed event received, but there is no active expedition in the model.");
        return;
    }
    const Scene origin = expedition->OriginalScene();
    // With the last completed at 2, finishing expedition 1 again changes neither the progress nor
    // the total.
    if (_data.LastCompletedExpedition(origin) < expedition->Index()) {
        _data.UpdateLastCompletedExpedition(origin, expedition->Index());
        _statisticsModel.SetCompletedExpeditionsTotalCount(_statisticsModel.CompletedExpeditionsTotalCount() + 1);
    }
    AbstractExpeditionModel::OnExpeditionCompleted();
    ScheduleResultsWindow();
    // What the run brought goes on disk before the run counts as done.
    _inventoryModel.SaveableData().Save();
    _data.Save();
}

bool ExpeditionsModel::IsReadyToShowExpeditionResults() const
{
    return AbstractExpeditionModel::IsReadyToShowExpeditionResults() && IsCurrentlyInExpeditionScene();
}

void ExpeditionsModel::OnTimerEnded()
{
    ShowExpeditionResultWindow(ShowInHierarchyStrategy::ReleaseAllExceptRootCut, true);
    AbstractExpeditionModel::OnTimerEnded();
}

void ExpeditionsModel::ShowExpeditionResultWindow(ShowInHierarchyStrategy strategy, bool withAnimations)
{
    const auto init = [this](UI::ExpeditionResultsWindow& window) {
        window.Init(Make<UI::ExpeditionResultsWindowViewModel>(
            _uiModel, _settingsModel, *this, _inventoryModel, _storeModel, _plexoraModel));
    };
    // The transitions are template arguments, so a choice made at run time needs two calls.
    if (withAnimations) {
        _uiModel.ShowWindow<UI::ExpeditionResultsWindow, UITransitionFadeIn, UITransitionFadeOut>(this, strategy, init);
    } else {
        _uiModel.ShowWindow<UI::ExpeditionResultsWindow, UITransitionNone, UITransitionNone>(this, strategy, init);
    }
}

void ExpeditionsModel::ExitExpedition()
{
    if (const Expedition* expedition = ActiveExpedition()) {
        if (!expedition->IsCompleted()) {
            OnExpeditionFailed();
        }
        // Reads the run's goals, so it has to come before ClearActiveExpedition.
        ClearFinds(*expedition);
    }
    // From here on, a video that ends late is paid straight into the inventory by
    // OnGetMoreResourcesAdWatched.
    DisposeInventory();
    _wasAdditionalResourcesAdWatched = false;
    _globalProgressModel.LoadNextScene();
    ClearActiveExpedition();
}

void ExpeditionsModel::ClearFinds(const Expedition& run)
{
    for (const Ref<ExpeditionGoal>& goal : run.GoalsOf(ExpeditionGoalType::CollectItem)) {
        const ItemId find = static_cast<const ExpeditionGoalCollectItemSettings&>(goal->Settings()).itemId;
        // The whole stock of the item goes, not just what this run added. The total below is reset
        // even when nothing is held.
        if (const int held = _inventoryModel.AmountOf(find); held > 0) {
            _inventoryModel.Remove(find, held, ResourceMovementSource::SceneCompletion);
        }
        _inventoryModel.ResetTotalAmountOfItem(find);
    }
}

int ExpeditionsModel::GetResourceAdRewardAmount(int) const
{
    const Expedition* expedition = ActiveExpedition();
    if (!expedition) {
        return 0;
    }
    const Gameplay::ItemDropConfig drop = expedition->EnemyDropsProvider().GetDrops();
    if (drop.id != ItemId::Coins) {
        return 0;
    }
    // A drop of 5 coins and an equivalent of 20 enemies give 100 coins.
    return drop.amount * _settingsModel.Remote().Expeditions().CoinsAdRewardEnemiesEquivalent();
}

void ExpeditionsModel::OnGetMoreResourcesAdWatched(int rewardAmount)
{
    if (_wasAdditionalResourcesAdWatched) {
        return;
    }
    if (_inventory) {
        // Goes through the tally, which remembers the amount so that the double-coins bonus leaves
        // it out.
        _inventory->TryApplyAdCoinsBonus(rewardAmount);
    } else {
        // The player left the run while the video played; what it promised is still paid.
        _inventoryModel.Add(ItemId::Coins, rewardAmount, ResourceMovementSource::CoinsRewardedAd);
    }
    _wasAdditionalResourcesAdWatched = true;
}

void ExpeditionsModel::OnPurchaseCompleted(const StoreProduct& product)
{
    if (product.name == StoreProductName::DoubleCoins && _inventory) {
        // Serves a purchase made while the tally still exists, such as after completion. If
        // completion has already paid the bonus, the tally's own flag stops a second payment.
        _inventory->TryApplyInAppCoinsBonus(true);
    }
}

std::vector<Ref<IEquipment>> ExpeditionsModel::GetCollectedEquipments() const
{
    return _inventory ? _inventory->CollectedEquipment() : std::vector<Ref<IEquipment>>();
}

AbstractExpeditionModel::ItemTally ExpeditionsModel::GetCollectedItems() const
{
    return _inventory ? _inventory->CollectedItems() : ItemTally();
}

void ExpeditionsModel::CompleteAllExpeditionsWithRequirement(ItemId item)
{
    const Scene scene = _scenesModel.CurrentScene();
    const ExpeditionsSettings::List* list = CurrentSceneList();
    if (!list) {
        return;
    }
    // A pack item that no expedition asks for stands for the first.
    int index = 0;
    for (int candidate = 0; candidate < std::ssize(*list); ++candidate) {
        const auto& goals = (*list)[candidate]->goals;
        if (std::ranges::any_of(goals, [item](const Ref<ExpeditionGoalSettings>& goal) {
                const auto* collect = dynamic_cast<const ExpeditionGoalCollectItemSettings*>(goal.Get());
                return collect && collect->itemId == item;
            })) {
            // The loop goes on, so the last match wins: an item asked for by expeditions 1 and 3
            // completes everything up to 3.
            index = candidate;
        }
    }
    const int last = _data.LastCompletedExpedition(scene);
    // Adds only the expeditions newly passed: from -1 to index 2 adds 3, while from 4 to index 2
    // adds 0.
    _statisticsModel.SetCompletedExpeditionsTotalCount(
        _statisticsModel.CompletedExpeditionsTotalCount() + std::max(index - last, 0));
    _data.UpdateLastCompletedExpedition(scene, std::max(last, index));
    // Raised as well, so that expeditions completed by a pack do not show as new.
    _data.UpdateHighestPlayedExpedition(scene, std::max(_data.HighestPlayedExpedition(scene), index));
    _data.Save();
}

}
