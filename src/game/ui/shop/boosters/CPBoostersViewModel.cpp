/*
 * Turns the configured power packs into pages that can be bought. CPBoostersViewModel walks the
 * settings, keeps the packs that Create accepts and picks the page to open on. A pack's view model
 * lists its preview items and tracks whether it can be bought. A click goes to the store, whose
 * callback shows the granted items in a rewards window and refreshes the availability.
 */
#include "game/ui/shop/boosters/CPBoostersViewModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/shop/packs/ResourcesPacksSettings.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

namespace Dustreach::UI {

// Returns null, after logging, for a product that is unknown, of another category or without
// remote settings. Callers have to skip such a pack.
Ref<CPBoosterViewModel> CPBoosterViewModel::Create(IModelsHolder& models, const CPBoosterSettings& booster)
{
    const SettingsModel& settings = models.Get<SettingsModel>();
    const StoreProduct* product = StoreProductsHelper::Find(booster.resourcePackProductName);
    if (!product || product->category != StoreProductCategory::CPBoosterPack) {
        // Buying it would grant something else, or nothing, and the page would never turn bought.
        OrvoLogger::LogError("{} is not a power pack, and is not offered.", booster.resourcePackProductName);
        return nullptr;
    }
    const ResourcesPackSettings* pack = settings.Remote().CPBoosterPacks().Get(booster.resourcePackProductName);
    if (!pack) {
        OrvoLogger::LogError(
            "Power pack {} has no remote settings, and is not offered.", booster.resourcePackProductName);
        return nullptr;
    }
    // Built only to read its content for the page; nothing is granted here.
    const ResourcesPack preview(*pack, settings, models.Get<InventoryModel>(), models.Get<StatisticsModel>());
    return Make<CPBoosterViewModel>(models, booster, preview.GetContent());
}

CPBoosterViewModel::CPBoosterViewModel(IModelsHolder& models, const CPBoosterSettings& booster, ItemAmounts content)
    : _models(models)
    , _store(models.Get<StoreModel>())
    , _time(models.Get<TimeModel>())
    , _booster(booster)
    , _priceText(_store.GetPrice(booster.resourcePackProductName))
    , _canBeBought(_store.IsBoosterPackAvailable(booster.resourcePackProductName))
{
    const SettingsModel& settings = models.Get<SettingsModel>();
    // Drafts are summed into one cell, while the other items keep a cell each in the content's
    // order.
    int drafts = 0;
    for (const auto& [id, amount] : content) {
        if (settings.Local().Items().CategoryOf(id) == ItemCategory::Draft) {
            drafts += amount;
        } else {
            _items.push_back(Make<ItemPreviewViewModel>(id, amount, settings));
        }
    }
    if (drafts > 0) {
        const auto cell = Make<ItemPreviewViewModel>(ItemCategory::Draft, drafts, settings, Rarity::Common);
        // The draft cell goes second if there are at least two other cells, and first otherwise.
        // Two items and drafts of 2 and 1 give item, 3 drafts, item; a single item gives 3 drafts,
        // item.
        _items.insert(_items.begin() + (_items.size() >= 2 ? 1 : 0), cell);
    }
    // A new daily reset time can change the availability, so an open page is updated without being
    // made again.
    _time.DailyResetTimeHasSet.Subscribe(
        this, [this] { _canBeBought.SetValue(_store.IsBoosterPackAvailable(Product())); });
}

void CPBoosterViewModel::HandleBuyButtonClick(Handle<IDynamicResourcesFlightDestination> slidingDestination)
{
    // Kept in a member because the rewards window is opened later, from the store's callback.
    _slidingDestination = std::move(slidingDestination);
    // Asked again at the click, since _canBeBought is refreshed only on certain events and may lag
    // behind the store.
    if (!_store.IsBoosterPackAvailable(Product())) {
        return;
    }
    // The callback holds a counted reference, so this view model stays alive until the store
    // answers, even if the shop has been closed meanwhile.
    _store.BuyProduct(Product(), [self = Ref<CPBoosterViewModel>(this)](bool wasGranted) {
        if (wasGranted) {
            self->ShowGranted();
        }
        // Refreshed whether or not the purchase was granted, so the page matches the store after a
        // failure too.
        self->_canBeBought.SetValue(self->_store.IsBoosterPackAvailable(self->Product()));
    });
}

void CPBoosterViewModel::ShowGranted()
{
    const auto processor =
        _store.GetPurchaseProcessor(StoreProductCategory::CPBoosterPack).As<CPBoosterPackPurchaseProcessor>();
    // Without a processor of this type there is no record of what was granted, so no window is
    // shown.
    if (!processor) {
        return;
    }
    // What was granted, drafts one by one: the pack shown before drew drafts of its own.
    const SettingsModel& settings = _models.Get<SettingsModel>();
    ItemCellList cells;
    for (const auto& [id, amount] : processor->LastAppliedContent()) {
        cells.push_back(Make<ItemPreviewViewModel>(id, amount, settings));
    }
    auto& ui = _models.Get<UIModel>();
    ui.ShowWindow<RewardsWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this, cells = std::move(cells), &ui, &settings](RewardsWindow& window) {
            window.Init(Make<RewardsWindowViewModel>(ui, settings, _models.Get<FlyingResourcesFacadeModel>(),
                _slidingDestination, cells, RewardsWindowViewModel::DestinationSelectionStrategy::Default));
        });
}

void CPBoosterViewModel::Dispose()
{
    ViewModel::Dispose();
    _time.DailyResetTimeHasSet.Unsubscribe(this);
}

// A locked section makes no packs, which leaves the pager without pages.
CPBoostersViewModel::CPBoostersViewModel(IModelsHolder& models, bool isUnlocked)
{
    if (!isUnlocked) {
        return;
    }
    const StoreModel& store = models.Get<StoreModel>();
    std::optional<int> firstForSale;
    for (const CPBoosterSettings& booster : models.Get<SettingsModel>().Local().CPBoosters().boosters) {
        Ref<CPBoosterViewModel> pack = CPBoosterViewModel::Create(models, booster);
        if (!pack) {
            continue;
        }
        if (!firstForSale && store.IsBoosterPackAvailable(booster.resourcePackProductName)) {
            // Counts the packs kept so far, not the position in the settings, because skipped
            // packs get no page. If the first is skipped, the second is sold out and the third is
            // for sale, the index is 1, not 2.
            firstForSale = static_cast<int>(_boosters.size());
        }
        _boosters.push_back(std::move(pack));
    }
    // Opens on the first page when nothing is for sale; with no packs the value is 0 as well.
    _initialBoosterIndex = firstForSale.value_or(0);
}

// Each pack has its own subscription to the time model, so disposing the list's owner must reach
// them all.
void CPBoostersViewModel::Dispose()
{
    ViewModel::Dispose();
    for (const Ref<CPBoosterViewModel>& booster : _boosters) {
        booster->Dispose();
    }
}

}
