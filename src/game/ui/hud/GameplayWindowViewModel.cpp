/*
 * Decides what the HUD shows and passes its input on to the game's models. The constructor makes
 * the view models of the pieces, works out the first values and then subscribes to tasks, ticks,
 * purchases, tutorials, buildings and the character's health. Each event leads to an Update method
 * that reads the models afresh and writes the result into reactive properties, which the window is
 * bound to. A new task is the exception: it waits on a timer that every frame tick checks.
 * Optional pieces stay empty when their feature is off, so code that uses them tests them first.
 */
#include "game/ui/hud/GameplayWindowViewModel.h"

#include "game/ui/common/flying/FlyingResourcesModel.h"

#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/character/InputModel.h"
#include "game/items/InventoryModel.h"
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/meta/pass/BattlePassModel.h"
#include "game/meta/pass/BattlePassSettings.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersModel.h"
#include "game/shop/packs/ResourcesPacksSettings.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/hud/TutorialModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/shop/packs/ResourcesPacksWindow.h"
#include "game/world/Health.h"
#include "game/world/collectables/CollectableObjectsModel.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

// Limits the panel to these categories and drops counters that stand at zero. Designated
// initialisers must follow the order in which ResourcesPanelOptions declares its members.
ResourcesPanelOptions HudCounters()
{
    using enum ItemCategory;
    return {.categories = {Currency, Resource, UniqueResource, StoryItem, Key},
        .hideIfZeroAmountItems = true,
        .forceShowStatic = false};
}

}

GameplayWindowViewModel::GameplayWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _session(models.Get<GameplaySessionModel>())
    , _input(models.Find<InputModel>())
    , _inventoryButton(Make<InventoryButtonViewModel>(models))
    , _toolDamageOffer(Make<ToolDamageOfferViewModel>(models))
    , _mailman(Make<MailmanViewModel>(models))
    , _gameAdButton(Make<GameAdButtonViewModel>(GameAdType::Marrowcap, models.Get<SettingsModel>()))
    , _craftingItems(Make<CraftingItemsViewModel>(models))
    , _currentTool(Make<CurrentToolViewModel>(models))
    , _expedition(Make<ExpeditionViewModel>(models))
    , _offScreenTargetIndicators(
          Make<OffScreenTargetIndicatorsViewModel>(models.Get<SettingsModel>(), models.Get<ScenesModel>(),
              models.Get<UIModel>(), models.Find<ExpeditionChestsModel>(), models.Get<CollectableObjectsModel>(),
              models.Get<EnemiesSpawnModel>(), models.Get<TimeModel>(), models.Get<ExpeditionsFacadeModel>()))
{
    const auto& expeditions = models.Get<ExpeditionsFacadeModel>();
    // Decided once, at construction: the window shows or hides the task view by whether this Ref
    // is empty, and doesn't look again.
    if (expeditions.IsExpeditionActive()) {
        _expeditionTask = Make<ExpeditionTaskViewModel>(expeditions, models.Get<FlyingResourcesModel>());
    }
    // The mines count their crystals in their own objectives instead.
    if (!expeditions.IsExpeditionActive() || expeditions.GetActiveModel()->CanShowResourcePanel()) {
        // Outside an expedition the first half of the test is already true, so GetActiveModel is
        // asked only while there is an active one.
        _resourcesPanel = Make<ResourcesPanelViewModel>(models, HudCounters());
    }
    // Read once. If the missions are off now, the Ref stays empty for the life of this view model,
    // and UpdateOffers keeps the button hidden whatever task is reached.
    if (models.Get<SettingsModel>().Remote().DailyMissions().IsAvailable()) {
        _dailyMissions = Make<DailyMissionsViewModel>(models.Get<UIModel>(), models.Get<SettingsModel>(),
            models.Get<InventoryModel>(), models.Get<DailyMissions::DailyMissionsModel>(), models.Get<TimeModel>(),
            models.Get<StatisticsModel>(), models.Get<FlyingResourcesFacadeModel>());
    }
    auto& pass = models.Get<BattlePass::BattlePassModel>();
    if (pass.HasBattlePass()) {
        _battlePass = Make<BattlePassViewModel>(
            models.Get<UIModel>(), models.Get<SettingsModel>(), pass, models.Get<TimeModel>());
    }
    // Notifications have a model only in some scenes, so its presence is tested before the view
    // model is made.
    if (models.HasModel<NotificationsModel>()) {
        _notifications = Make<NotificationViewModel>(models);
    }
    // These come after the optional pieces, because UpdateOffers tests _dailyMissions and
    // _battlePass. It also calls UpdateScavenge, which therefore needs no line of its own here.
    UpdateNoAds();
    UpdateOffers();
    UpdateShopMark();
    UpdateTutorial();

    _session.CurrentTaskChanged.Subscribe(this, &GameplayWindowViewModel::HandleTaskChanged);
    // Checked every frame, but it returns at once unless a task is due. The due time starts at
    // zero, so the first task shows without the delay.
    models.Get<TimeModel>().FrameTick.Subscribe(this, &GameplayWindowViewModel::ShowTaskIfDue);
    // The shop and scavenge marks are polled, so they can lag behind their models by up to a
    // second.
    models.Get<TimeModel>().SecondsTick.Subscribe(this, [this] {
        UpdateShopMark();
        UpdateScavenge();
    });
    models.Get<StoreModel>().PurchaseCompleted.Subscribe(this, [this](const StoreProduct& product) {
        if (product.category == StoreProductCategory::NoAds) {
            UpdateNoAds();
        }
        // A pack is held only while the hero is at its building, hence the true. The id is passed
        // by value and so survives the call, which begins by dropping the pack. If that pack is no
        // longer available, the offer disappears.
        if (product.category == StoreProductCategory::ResourcesPacks && _resourcesPack) {
            UpdateResourcesPackOffer(_resourcesPack->UpgradableObjectId(), true);
        }
        UpdateOffers();
    });
    // The no-ads button depends on whether the offer may be shown in the UI, so it is worked out
    // again once that offer has popped up.
    models.Get<SpecialOffersModel>().OfferShown.Subscribe(this, [this](SpecialOffer offer) {
        if (offer == SpecialOffer::NoAds) {
            UpdateNoAds();
        }
    });
    SubscribeToBuildings();
    _isResourcesPacksButtonVisible.SetValue(
        models.Get<SettingsModel>().Remote().ResourcesPacks().EnableResourcesPacksWindow());
    auto& tutorial = models.Get<TutorialModel>();
    tutorial.TutorialStarted.Subscribe(this, &GameplayWindowViewModel::UpdateTutorial);
    tutorial.TutorialCompleted.Subscribe(this, &GameplayWindowViewModel::UpdateTutorial);
    // The character must already be in the scene when this view model is made.
    Health& health = GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter()->GetHealth();
    health.HealthChanged.Subscribe(this, [this](float change) {
        // Healing raises the same event with a positive change: -5 flashes the damage view, +5
        // does not.
        if (change < 0.0f) {
            DamageReceived.Raise();
        }
    });
}

// Ends the pieces along with the view model itself. Several of them may never have been made, so
// each Ref is tested before its Dispose.
void GameplayWindowViewModel::Dispose()
{
    ViewModel::Dispose();
    const auto end = [](const auto& piece) {
        if (piece) {
            piece->Dispose();
        }
    };
    end(_resourcesPanel);
    end(_inventoryButton);
    end(_toolDamageOffer);
    end(_mailman);
    end(_dailyMissions);
    end(_battlePass);
    end(_gameAdButton);
    end(_craftingItems);
    end(_currentTool);
    end(_notifications);
    end(_expedition);
    end(_expeditionTask);
    end(_offScreenTargetIndicators);
    // The task's view model is replaced as tasks change, so the one to end is whatever the
    // property holds now.
    end(_currentTask.Value());
}

void GameplayWindowViewModel::HandleInput(Vec2 direction)
{
    // Looked up with Find rather than Get, so a scene without an input model simply ignores the
    // joystick.
    if (_input) {
        _input->ProcessInputDirection(direction);
    }
}

void GameplayWindowViewModel::HandlePauseButtonClick()
{
    _models.Get<UIFacadeModel>().ShowSettingsWindow();
}

void GameplayWindowViewModel::HandleScavengeButtonClick()
{
    _models.Get<UIFacadeModel>().ShowScavengeWindow(ShowInHierarchyStrategy::OnTop);
}

void GameplayWindowViewModel::HandleShopButtonClick()
{
    _models.Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::None);
}

// Starts the wait for the task panel but updates the buttons at once. A change at 40.0 is shown at
// 42.5; another at 41.0 moves that to 43.5, and only the later task is ever shown.
void GameplayWindowViewModel::HandleTaskChanged()
{
    _timeToShowTask = SessionClock::Now() + TaskChangeDelay;
    UpdateOffers();
}

void GameplayWindowViewModel::ShowTaskIfDue()
{
    // At a change of scene the models end a moment before the window does.
    if (!_input || !_timeToShowTask || SessionClock::Now() < *_timeToShowTask) {
        return;
    }
    // Cleared so that later ticks do nothing until HandleTaskChanged sets a new time.
    _timeToShowTask.reset();

    if (_currentTask.Value()) {
        // Not for the first task that the HUD shows.
        if (_battlePass) {
            _battlePass->OnCurrentTaskChanged(_session.CurrentTask());
        }
        // The old view model is ended here because the property is about to let go of it.
        _currentTask.Value()->Dispose();
    }
    // A run shows its own objectives in the task panel's place.
    Task* task = _models.Get<ExpeditionsFacadeModel>().IsExpeditionActive() ? nullptr : _session.CurrentTask();
    // The new task goes in before the panel is made visible, so the panel never appears with the
    // previous one. Without a task it is only hidden.
    if (task) {
        _currentTask.SetValue(TaskViewModel::Create(*task, _models));
    }
    _isTaskViewVisible.SetValue(task != nullptr);
}

// Keeps the pack offer in step with the building the hero is at: starting to interact may bring it
// up, leaving takes it away, and an upgrade that gets under way has it worked out again.
void GameplayWindowViewModel::SubscribeToBuildings()
{
    auto& interaction = _models.Get<CharacterInteractionModel>();
    interaction.InteractionStarted.Subscribe(this, [this](IInteractable& target) {
        // The hero interacts with other things too; for those the cast gives null and the offer is
        // left alone.
        if (const auto* building = dynamic_cast<const UpgradableObject*>(&target);
            building && building->IsInteractable()) {
            UpdateResourcesPackOffer(building->Id(), true);
        }
    });
    interaction.InteractionEnded.Subscribe(this, [this](IInteractable& target) {
        if (const auto* building = dynamic_cast<const UpgradableObject*>(&target)) {
            UpdateResourcesPackOffer(building->Id(), false);
        }
    });
    _models.Get<UpgradableObjectsModel>().UpgradableObjectStateChanged.Subscribe(
        this, [this](UpgradableObjectId id, UpgradableObjectState state) {
            // Other state changes leave the offer as it is. Once a building's state has moved on
            // from UpgradingNotStarted, the update below finds no pack for it.
            if (state != UpgradableObjectState::Upgrading) {
                return;
            }
            const auto targets = _models.Get<CharacterInteractionModel>().ObjectsUnderInteraction();
            // The event comes for any building, near or far, so the hero's current targets are
            // searched for this one.
            const bool isAtIt = std::ranges::any_of(targets, [id](IInteractable* target) {
                const auto* building = dynamic_cast<const UpgradableObject*>(target);
                return building && building->Id() == id;
            });
            UpdateResourcesPackOffer(id, isAtIt);
        });
}

// Works the offer out from scratch. A pack is offered only if the building is known, the hero is
// at it, its upgrade has not started, it still lacks required items and the store has a pack for
// it.
void GameplayWindowViewModel::UpdateResourcesPackOffer(UpgradableObjectId id, bool isInteracting)
{
    // Dropped first, so a condition that fails below leaves no stale pack behind.
    _resourcesPack = nullptr;
    const auto& buildings = _models.Get<UpgradableObjectsModel>().AllUpgradableObjects();
    const auto found = std::ranges::find_if(buildings, [id](const auto& record) { return record->Id() == id; });
    const RemoteSettingsProvider& remote = _models.Get<SettingsModel>().Remote();
    auto& store = _models.Get<StoreModel>();
    const ResourcesPackSettings* pack = nullptr;
    // The order matters: found is compared with the end before anything dereferences it.
    if (found != buildings.end() && isInteracting && (*found)->State() == UpgradableObjectState::UpgradingNotStarted
        && !(*found)->AreAllRequiredItemsApplied() && store.IsUpgradableResourcePackAvailable(id)) {
        // Two lookups: the building's id gives the pack's key, and the key gives its settings. The
        // result may be null, which also means no offer.
        pack = remote.ResourcesPacks().Get(remote.PacksByUpgradableObject().Get(id));
    }
    if (pack) {
        auto& statistics = _models.Get<StatisticsModel>();
        // The qualified Dustreach::ResourcesPack names the type; inside this class the bare name
        // would find the accessor instead.
        _resourcesPack = Make<ResourcesPackViewModel>(*found,
            Dustreach::ResourcesPack(*pack, _models.Get<SettingsModel>(), _models.Get<InventoryModel>(), statistics,
                (*found)->RequiredItems()),
            statistics, store, _models.Get<SettingsModel>(), &_models.Get<FlyingResourcesFacadeModel>());
    }
    // Set last, because the window reads ResourcesPack() as soon as this turns true.
    _isResourcesPackViewVisible.SetValue(static_cast<bool>(_resourcesPack));
}

void GameplayWindowViewModel::HandleResourcesPacksButtonClick()
{
    // The callback captures this reference and not the view model, so it doesn't rely on the view
    // model still being there when the window is ready.
    IModelsHolder& models = _models;
    models.Get<UIModel>().ShowWindow<ResourcesPacksWindow>(
        this, ShowInHierarchyStrategy::OnTop, [&models](ResourcesPacksWindow& window) {
            window.Init(Make<ResourcesPacksWindowViewModel>(models.Get<StoreModel>(), models.Get<SettingsModel>(),
                models.Get<InventoryModel>(), models.Get<StatisticsModel>(), models.Get<UIModel>()));
        });
}

void GameplayWindowViewModel::KeepWorldWindowsClearOf(std::vector<Handle<RectTransform>> panels)
{
    _models.Get<UIModel>().KeepWorldObjectsUIClearOfPanels(std::move(panels));
}

void GameplayWindowViewModel::HandleNoAdsButtonClick()
{
    // The outcome is ignored: whether the purchase went through or not, UpdateNoAds asks the
    // offers model again.
    _models.Get<StoreModel>().BuyProduct(StoreProductName::NoAds, [this](bool) { UpdateNoAds(); });
}

void GameplayWindowViewModel::UpdateNoAds()
{
    _isNoAdsPurchaseAvailable.SetValue(_models.Get<SpecialOffersModel>().CanShowInUI(SpecialOffer::NoAds));
}

// Works out every button that depends on the task reached or on being in an expedition. It runs at
// construction, on each change of task and after each purchase.
void GameplayWindowViewModel::UpdateOffers()
{
    const RemoteSettingsProvider& remote = _models.Get<SettingsModel>().Remote();
    // The one property set in this method that isn't tied to isInRun; the offers model alone
    // decides it.
    _isToolDamageOfferVisible.SetValue(_models.Get<SpecialOffersModel>().CanShowInUI(SpecialOffer::ToolDamageBoost));

    const bool isInRun = _models.Get<ExpeditionsFacadeModel>().IsCurrentlyInExpeditionScene();
    const std::vector<int>& tasksWithAds = remote.GetGameAdsRemoteSettings().TasksWithGameAds();
    // Needs an exact match, unlike the buttons below: with tasks 3 and 7 listed, the button shows
    // at task 7 and is gone again at task 8.
    _isGameAdButtonVisible.SetValue(!isInRun && _session.CurrentTask()
        && std::ranges::count(tasksWithAds, _session.CurrentAbsoluteTaskNumber()) > 0);

    _isShopAvailable.SetValue(!isInRun && _session.HasReachedTask(remote.Shop().TaskToShowShopButton()));
    _isScavengeButtonVisible.SetValue(
        !isInRun && _session.HasReachedTask(remote.Scavenge().TaskToShowScavengeButton()));
    // The Ref comes first: without the missions' view model there would be nothing for the button
    // to bind to.
    _areDailyMissionsVisible.SetValue(
        _dailyMissions && !isInRun && _session.HasReachedTask(remote.DailyMissions().TaskToShowButton()));
    _isBattlePassVisible.SetValue(
        _battlePass && !isInRun && _session.HasReachedTask(remote.BattlePass().TaskToShowBattlePassButton()));
    UpdateScavenge();
}

// A category counts only if it has something to do and its own unlock task has been reached. Coins
// ready to collect leave the mark off while coins are still locked, unless chests or daily deals
// qualify.
void GameplayWindowViewModel::UpdateShopMark()
{
    const ShopCategoriesUnlockSettings& unlocks =
        _models.Get<SettingsModel>().Remote().Shop().TasksToUnlockShopCategories();
    const SoftPurchasesManager& shop = _models.Get<StoreModel>().SoftPurchases();
    const auto isOpen = [&](ShopCategory category) { return _session.HasReachedTask(unlocks.Get(category)); };
    _isShopExclamationMarkAvailable.SetValue((shop.Chests().HasAvailableUserActions() && isOpen(ShopCategory::Chests))
        || (shop.Coins().HasAvailableUserActions() && isOpen(ShopCategory::Coins))
        || (shop.DailyDeals().HasAvailableUserActions() && isOpen(ShopCategory::DailyDeals)));
}

// Runs every second and at the end of UpdateOffers. The second flag plays or pauses the magnifying
// glass in the window.
void GameplayWindowViewModel::UpdateScavenge()
{
    const auto& scavenge = _models.Get<ScavengeModel>();
    _isScavengeExclamationMarkAvailable.SetValue(scavenge.GetActiveNotificationCount() > 0);
    _isAnyScavengeLootInProgress.SetValue(scavenge.IsAnyScavengeLootInProgress());
}

// Serves both the start and the end of a tutorial by asking which one is current, so any tutorial
// other than Input hides the hint.
void GameplayWindowViewModel::UpdateTutorial()
{
    _showInputTutorial.SetValue(_models.Get<TutorialModel>().CurrentTutorial() == TutorialType::Input);
}

}
